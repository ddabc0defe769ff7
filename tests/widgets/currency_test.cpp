/*
 * Checks the currency counters and the coins that fly to them. A gain is added to the inventory at
 * once, while the counter keeps the old value and catches up as coins land. The coins come from a
 * pool under the persistent scene, so they outlive the screen that shows the counter and must be
 * stopped when it goes. Most waits let frames run; driver->Skip moves the clock alone, which is
 * how hours pass in the lives test.
 */
#include "engine/graphics/camera.h"
#include "engine/service.h"
#include "host/audio/silent_audio_output.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/lives/user_life_ticket.h"
#include "tests/widgets/widget_test.h"
#include "widgets/currency/counters.h"
#include "widgets/currency/currency_display_anywhere.h"
#include "widgets/currency/gem_fly_to_board.h"

namespace shelfwise {
namespace {

using enum CurrencyType;

constexpr Vec3 kMiddle{270, 480, 0};

class CurrencyTest : public WidgetTest {
 protected:
  static CurrencyDisplay& Counter(CurrencyDisplay& (*kind)(ui::Node, const ui::CounterOptions&)) {
    return *Build([kind](SceneObject& box) { kind(box, {.at = {ui::kTopLeft}}); }).GetInChildren<CurrencyDisplay>();
  }
  // Landed coins stay in the pool as objects, so those that are not live are filtered out.
  static std::vector<GemFlyToBoard*> Flying() {
    auto gems = Scenes::Persistent().Root().GetAllInChildren<GemFlyToBoard>();
    std::erase_if(gems, [](const GemFlyToBoard* gem) { return !gem->IsLive(); });
    return gems;
  }
  static void Gain(CurrencyType type, int amount) {
    // Read before the gain is added, because the counter needs the old amount to count up from.
    const int before = UserInventory::GetCurrencyOwned(type);
    UserInventory::AddCurrency(type, amount, false);
    CurrencyDisplayAnywhere::OnGemAcquire(amount, kMiddle, false, type, before);
  }
  std::string Texts() const { return fmt::format("{}", fmt::join(Ui().texts, " ")); }
};

TEST_F(CurrencyTest, AGainFliesAsAFewPooledCoinsAndTheCounterEndsOnWhatIsOwned) {
  const CurrencyDisplay& coins = Counter(ui::CoinCounter);
  const CurrencyDisplay& gained = Counter(ui::StageCoinCounter);
  Wait(0.1);
  // With game time stopped, the flights can only finish if they run on real time.
  Clock::SetTimeScale(0);
  // At most 12 coins fly, and the value of each is rounded up: 37 / 12 gives 4 and 100 / 12 gives
  // 9. A gain of 1 flies as a single coin worth 3. The coins can thus be worth more than the gain,
  // 12 * 9 = 108 for 100.
  const struct {
    CurrencyType type;
    int amount, gems, each;
  } cases[] = {{Money, 1, 1, 3},    {Money, 36, 12, 3},     {Money, 37, 12, 4},
               {Money, 100, 12, 9}, {MoneyGained, 5, 5, 1}, {Money, 0, 0, 0}};
  for (const auto& flight : cases) {
    SCOPED_TRACE(flight.amount);
    const CurrencyDisplay& counter = flight.type == Money ? coins : gained;
    Gain(flight.type, flight.amount);
    const int owned = UserInventory::GetCurrencyOwned(flight.type);
    // Long enough for all coins to be out and too short for one to land, so the counter still
    // shows the amount from before.
    Wait(0.45);
    ASSERT_EQ(std::ssize(Flying()), flight.gems);
    for (const GemFlyToBoard* gem : Flying()) EXPECT_EQ(gem->GemValue(), flight.each);
    EXPECT_EQ(counter.DisplayValue(), owned - flight.amount);
    // Stops as soon as the counter passes what is owned, so that even a brief overshoot fails on
    // the next line.
    ASSERT_TRUE(RunUntil([&] { return Flying().empty() || counter.DisplayValue() > owned; }));
    EXPECT_EQ(counter.DisplayValue(), owned);
  }
  // The four flights of Money that had coins share the same 12 objects; the 5 of MoneyGained are
  // their own.
  EXPECT_EQ(Scenes::Persistent().Root().GetAllInChildren<GemFlyToBoard>().size(), 12U + 5U);
  // The sound's cooldown runs in game time.
  EXPECT_EQ(dynamic_cast<SilentAudioOutput&>(Service<AudioOutput>()).TimesPlayed("single_coin"), 2);
}

TEST_F(CurrencyTest, ACoinStartsWhereTheCameraShowsTheGainAndLandsOnTheIcon) {
  CurrencyDisplay& counter = Counter(ui::StageCoinCounter);
  const Vec3 point = Camera::Main()->ScreenToWorldPoint({400, 200, 10});
  // The last argument says that the point is in the world, to be turned into a screen position by
  // the camera. Gain passes false with a screen position.
  counter.OnGemAcquire(1, point, true);
  const SceneObject& coin = Flying().at(0)->Object();
  EXPECT_LT(glm::distance(Vec2(coin.Position()), Vec2(400, 200)), 1);
  ASSERT_TRUE(RunUntil([] { return Flying().empty(); }));
  // The coin can still be read after landing, because it goes back to the pool and is not
  // destroyed.
  EXPECT_LT(glm::distance(coin.Position(), counter.gemFlyDestination->Position()), 20);
}

TEST_F(CurrencyTest, CoinsGoWithTheScreenOfTheirCounter) {
  CurrencyDisplay& counter = Counter(ui::CoinCounter);
  Gain(Money, 100);
  Wait(0.1);
  // The coins are in mid-air and lose their target here; they must vanish without logging an
  // error.
  counter.Object().Destroy();
  Wait(0.1);
  EXPECT_TRUE(Flying().empty());
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(CurrencyTest, WithNoCounterCoinsGetOneForFourSecondsAndOtherCurrenciesNone) {
  Gain(Money, 50);
  Wait(3.9);
  EXPECT_EQ(Texts(), std::to_string(UserInventory::GetCurrencyOwned(Money)));
  Wait(0.6);
  EXPECT_EQ(Texts(), "");

  Gain(StarFame, 2);
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(log.exceptions.size(), 1U);
  log.Clear();
}

TEST_F(CurrencyTest, ACounterFollowsItsOwnCurrencyWhileEnabledAndNeverShowsADebt) {
  SceneObject& counter = Counter(ui::CoinCounter).Object();
  UserInventory::AddCurrency(Money, -100'000);
  UserInventory::AddCurrency(StarFame, 7);
  EXPECT_EQ(Texts(), "0");
  counter.SetActive(false);
  // Brings the balance to exactly 12 whatever it was. The counter is inactive and hears nothing of
  // it, so it keeps 0 until it is switched on and reads the balance again.
  UserInventory::AddCurrency(Money, 12 - UserInventory::GetCurrencyOwned(Money));
  EXPECT_EQ(counter.Get<CurrencyDisplay>()->DisplayValue(), 0);
  counter.SetActive(true);
  EXPECT_EQ(Texts(), "12");
}

TEST_F(CurrencyTest, TheStageCounterDoesNotOpenOnTheCoinsOfTheStageBefore) {
  UserInventory::AddCurrency(MoneyGained, 40);
  Counter(ui::StageCoinCounter);
  // The reset comes after the counter is made but before its first frame, so a value taken at
  // creation would still show 40.
  UserInventory::SetItemOwnedAmount(ItemsId::MoneyGained, 0);
  driver->Frame();
  EXPECT_EQ(Texts(), "0");
}

TEST_F(CurrencyTest, LivesCountDownAndGrowBackEvenWhileTheGameStandsStill) {
  Counter(ui::LivesCounter);
  Clock::SetTimeScale(0);
  Wait(0.5);
  EXPECT_EQ(Texts(), "5 Full");
  UserLifeTicket::UseTicket(3);
  Wait(1);
  EXPECT_EQ(Texts(), "2 29:59");
  // A life takes 30 minutes. With the waits, 65 minutes and 2 seconds have passed: two lives are
  // back, and 5:02 of the next have gone, which leaves 24:58.
  driver->Skip(65 * 60);
  Wait(1);
  EXPECT_EQ(Texts(), "4 24:58");

  UserLifeTicket::AddUnLimitedTime(26);
  Wait(1);
  EXPECT_EQ(Texts(), "∞ 01:59:59");
  // Ordinary lives have long grown back by the time the unlimited ones run out, so the counter
  // returns to full.
  driver->Skip(26 * 60 * 60);
  Wait(1);
  EXPECT_EQ(Texts(), "5 Full");
}

}  // namespace
}  // namespace shelfwise
