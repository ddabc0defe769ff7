/// The rules of lives: spending, buying, growing back, and the window in which they are not needed.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/callback.h"
#include "engine/clock.h"
#include "playerdata/save/user_save_manager.h"

namespace shelfwise {

struct UserLifeTicketData : JsonSaveData {
  /// When the next life began to grow; none while none does.
  std::optional<LocalTime> beginRegenTime;
  /// The end of the window of unlimited lives.
  std::optional<LocalTime> unlimitedTime;
  std::optional<std::string> version;

  /// The count itself is an item of the inventory. It is set in memory only.
  int GetAmount() const;
  void SetAmount(int amount);

  std::string ToJson() const override;
  static void Fields(auto& self, auto&& field) {
    field("beginRegenTime", self.beginRegenTime);
    field("unlimitedTime", self.unlimitedTime);
    field("version", self.version);
  }
};

class UserLifeTicket : public UserSaveManager<UserLifeTicketData> {
 public:
  /// Lives grow back up to here; rewards can give more.
  static constexpr int maxAmount = 5;
  static constexpr Ticks defaultRegenTimeInterval = std::chrono::minutes(30);

  /// The interval in force, which testers shorten.
  Ticks regenTimeInterval = defaultRegenTimeInterval;
  /// While this answers yes, `UseTicket` spends nothing. The window of unlimited lives is a different matter.
  Callback<bool()> hasUnlimitedLife;

  static UserLifeTicket& Instance();
  std::string_view GetKey() const override { return "USER_LIFE_TICKET"; }

  static int GetTicket();
  static bool OutOfLife();
  /// Whether the window is open. It lets the player start without a life, but a loss still costs one.
  static bool IsUnLimitedTime();
  static std::optional<LocalTime> GetUnlimitedTime();
  /// One that begins after now, since the clock ran ahead when it was set, is taken as beginning now, and saved.
  static std::optional<LocalTime> GetBeginRegenTime();
  static void SetBeginRegenTime(std::optional<LocalTime> time);

  /// Can leave fewer than none.
  static void UseTicket(int amount = 1);
  static void AddTicket(int value, bool useCallback = true);
  /// False, with nothing changed, when the coins fall short.
  static bool TryBuyTicket(int count, bool useCallback = true);
  /// Adds the lives that have grown back and answers how many. Raises `NullReferenceError` while no life is growing.
  static int CheckRegenLifeTicket();
  /// Opens or extends the window, and fills up the lives.
  static void AddUnLimitedTime(double hours);
};

}  // namespace shelfwise
