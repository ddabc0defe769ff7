/// Runs the real game with no window on a stepped clock, to be touched and looked at.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/input.h"
#include "engine/math.h"

namespace shelfwise {

class OffscreenRenderer;

struct DriverOptions {
  GameOptions game;
  glm::ivec2 size{540, 960};
  /// In the driver's points.
  std::optional<Rect> safeArea;
};

/// What is on the screen.
struct UiView {
  struct Button {
    std::string name;
    Vec2 center;
    Vec2 size;
  };

  std::vector<std::string> screens;  ///< From bottom to top.
  float timeScale = 1;
  bool banner = false;
  std::string ad;  ///< "interstitial", "rewarded", "appOpen" or empty.
  std::vector<Button> buttons;
  std::vector<std::string> texts;

  /// The first of that name, or null.
  const Button* FindButton(std::string_view name) const;
  /// Whether some text contains `part`.
  bool Shows(std::string_view part) const;
  std::string TopScreen() const { return screens.empty() ? "" : screens.back(); }
};

struct RunStats {
  std::int64_t frames = 0;
  int objects = 0;
  int errors = 0;
  int drawCalls = 0;
  int triangles = 0;
};

/// Its points are pixels from the top left. What cannot be done raises a `std::runtime_error` that says why.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Driver(DriverOptions options);
  ~Driver();

  /// Between the driver's points and the engine's; it is its own inverse.
  static Vec2 Flip(Vec2 point);

  void Frame();
  void Wait(double seconds);

  // Each runs one frame.
  void Down(Vec2 point, int finger = 0);
  void Move(Vec2 point, int finger = 0);
  void Up(int finger = 0);
  void Press(Key key);
  void Type(const std::string& text);

  void Tap(Vec2 point);
  /// The reachable button of that name.
  void Tap(std::string_view button);
  void Drag(Vec2 from, Vec2 to);

  void Skip(double seconds);
  void Pause();
  void Resume();
  void SetNetwork(bool reachable);
  void SetService(const std::string& name, const std::string& outcome, std::optional<double> delay = std::nullopt);

  void Shot(const std::filesystem::path& file);
  UiView Ui() const;
  RunStats Stats();

 private:
  RunStats Draw();

  Game game;
  std::unique_ptr<OffscreenRenderer> renderer;
};

}  // namespace shelfwise
