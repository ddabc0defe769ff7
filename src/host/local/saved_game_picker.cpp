#include "host/local/saved_game_picker.h"

#include "engine/interface/button.h"
#include "engine/interface/canvas.h"
#include "engine/interface/image.h"
#include "engine/interface/layout_group.h"
#include "engine/interface/text.h"
#include "engine/scene.h"

namespace shelfwise {
namespace {

constexpr int kSortOrder = 30000;
constexpr float kWidth = 840;
constexpr float kDeleteWidth = 220;
constexpr float kRowHeight = 130;
constexpr float kGap = 24;
constexpr Color kInk = Color::Hex(0x202124);
constexpr Color kButtonColor = Color::Hex(0xdfe3ea);

Text& AddLabel(SceneObject& parent, std::string_view caption, float width) {
  auto& label = parent.AddChild("Label").Add<Text>();
  label.SetText(caption);
  label.SetTint(kInk);
  label.SetFormat({.sizing = Text::Sizing::Shrink, .markup = false});
  label.Transform().SetSize({width, kRowHeight});
  return label;
}

Button& AddButton(SceneObject& parent, std::string name, std::string_view caption, float width) {
  SceneObject& object = parent.AddChild(std::move(name));
  auto& ground = object.Add<Image>();
  ground.SetTint(kButtonColor);
  ground.Transform().SetSize({width, kRowHeight});
  AddLabel(object, caption, width - 2 * kGap);
  return object.Add<Button>();
}

SceneObject& AddCard(SceneObject& root) {
  root.Add<Canvas>().SetSortOrder(kSortOrder);
  auto& shield = root.AddChild("Shield").Add<Image>();
  shield.SetTint(kBlack.WithAlpha(0.7F));
  shield.Transform().Stretch();

  SceneObject& card = root.AddChild("Card");
  card.Add<Image>();
  card.Add<LayoutGroup>(
      LayoutGroup::Settings{.spacing = kGap, .padding = Insets::All(2 * kGap), .fitWidth = true, .fitHeight = true});
  return card;
}

class SavedGamePicker : public Component {
 public:
  SavedGamePicker(SavedGameFolder folder, SavedGames::PickerCallback done)
      : folder(std::move(folder)), done(std::move(done)) {}

  void Build(const SavedGamePickerOptions& options) {
    SceneObject& card = AddCard(Object());
    AddLabel(card, options.title, kWidth).SetFontSize(60);
    const auto names = folder.List();
    if (names.empty()) AddLabel(card, "No saved games", kWidth);
    for (int i = 0; i < std::ssize(names) && i < options.maxEntries; ++i) AddRow(card, names[i], options.allowDelete);
    AddButton(card, "ClosePicker", "Close", kWidth).onClick.Subscribe(this, [this] {
      Finish(SelectUIStatus::UserClosedUI, nullptr);
    });
  }

 private:
  void AddRow(SceneObject& card, const std::string& name, bool allowDelete) {
    SceneObject& row = card.AddChild("Row");
    row.Add<LayoutGroup>(
        LayoutGroup::Settings{.flow = LayoutGroup::Flow::Row, .spacing = kGap, .fitWidth = true, .fitHeight = true});
    const float width = allowDelete ? kWidth - kDeleteWidth - kGap : kWidth;
    AddButton(row, "Pick_" + name, name, width).onClick.Subscribe(this, [this, name] {
      Finish(SelectUIStatus::SavedGameSelected, std::make_shared<SavedGameMetadata>(name));
    });
    if (!allowDelete) return;
    AddButton(row, "Delete_" + name, "Delete", kDeleteWidth).onClick.Subscribe(this, [this, name, shown = Ref(row)] {
      folder.Delete(name);
      shown->SetActive(false);
    });
  }

  void Finish(SelectUIStatus status, SavedGameHandle game) {
    Object().Destroy();
    std::exchange(done, nullptr)(status, std::move(game));
  }

  SavedGameFolder folder;
  SavedGames::PickerCallback done;
};

}  // namespace

void ShowSavedGamePicker(const SavedGameFolder& folder, const SavedGamePickerOptions& options,
                         const SavedGames::PickerCallback& done) {
  Scenes::Persistent().Root().BuildChild(
      "SavedGamePicker", [&](SceneObject& root) { root.Add<SavedGamePicker>(folder, done).Build(options); });
}

}  // namespace shelfwise
