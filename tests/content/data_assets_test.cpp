#include "content/asset_load_wrapper.h"
#include "content/game_const.h"
#include "content/powerup_data.h"
#include "content/quests/quest_data.h"
#include "content/shop/shop_item_data.h"
#include "content/shop/skin_data.h"
#include "content/stage/stage_data.h"
#include "engine/graphics/material.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

using DataAssetsTest = GameTest;

constexpr const char* kPowerups[] = {"match_wand", "shuffle",      "clone_swap",     "magnet",
                                     "add_shelf",  "time_booster", "multiply_income"};

TEST_F(DataAssetsTest, EveryShippedStageLoads) {
  LaunchBare();
  for (int number = 1; number <= GameConst::LIMIT_STAGE; ++number) {
    const StageData* stage = AssetLoadWrapper::LoadStageData(number);
    EXPECT_TRUE(stage && !stage->ShelfData().empty()) << number;
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(DataAssetsTest, EveryPowerupIsDescribedAndForSale) {
  LaunchBare();
  for (const char* id : kPowerups) {
    SCOPED_TRACE(id);
    const PowerupData* powerup = AssetLoadWrapper::LoadPowerupData(id);
    const ShopItemData* offer = AssetLoadWrapper::LoadShopItemData(id);
    ASSERT_TRUE(powerup && offer);
    EXPECT_TRUE(powerup->icon && offer->Icon && !powerup->description.empty());
    EXPECT_EQ(offer->ItemId, id);
    EXPECT_EQ(offer->CoinCost, powerup->price);
    EXPECT_GE(offer->CoinCost, 400) << "three are sold at 200 off, and must cost well more than two";
    EXPECT_TRUE(offer->RewardAdPlacement >= 201 && offer->RewardAdPlacement <= 215) << "not a rewarded placement";
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(DataAssetsTest, EveryDailySetHasTheLoginQuestAndPaysRealItems) {
  LaunchBare();
  for (int day = 0; day < 3; ++day) {
    const DailyQuestData* set = AssetLoadWrapper::LoadDailyQuestData(day);
    ASSERT_TRUE(set);
    EXPECT_THAT(set->Quests, Contains(AssetLoadWrapper::LoadQuestData("Login")));
    for (const auto& payout : set->RewardPayouts) EXPECT_TRUE(AssetLoadWrapper::LoadItemIcon(payout.Subtype));
    for (const QuestData* quest : set->Quests) {
      EXPECT_GT(quest->GetFirstTask().TargetValue, 0) << quest->Id;
      EXPECT_TRUE(AssetLoadWrapper::LoadItemIcon(quest->GetFirstReward().Subtype)) << quest->Id;
    }
  }
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(DataAssetsTest, ADailySetThatIsMissingOrBrokenIsReported) {
  assets.Write("Quest/QuestData/D1.json", R"({"Description": "A plain quest"})");
  assets.Write("Quest/QuestData/D2.json", R"({"Quests": ["Login", "Nowhere"]})");
  LaunchBare();
  for (int day : {0, 1, 3}) {
    EXPECT_EQ(AssetLoadWrapper::LoadDailyQuestData(day), nullptr);
    EXPECT_EQ(log.errors.back(), fmt::format("No daily quest with id {}", day + 1));
  }
  EXPECT_THAT(log.errors, Contains(HasSubstr("D2.json': Quests: 1: cannot load 'Nowhere'")));
}

TEST_F(DataAssetsTest, ASkinFindsItsResourcesByItsIdAndMissesThemQuietly) {
  assets.Write("SkinData/plain.json", R"({"SkinMaterial": "SkinData/Nowhere", "ClaimType": 1})");
  assets.Write("SkinData/FrameMaterials/plain.json", R"({"color": "#000000"})");
  LaunchBare();
  const SkinData* skin = AssetLoadWrapper::LoadSkinData("plain");
  ASSERT_THAT(AssetLoadWrapper::LoadAllShelfSkinData(), Contains(skin));
  EXPECT_EQ(skin->ClaimType, ClaimType::RewardedAd);
  EXPECT_EQ(skin->LoadFrameMaterial()->color, kBlack);
  EXPECT_FALSE(skin->SkinMaterial || skin->LoadPreview() || AssetLoadWrapper::LoadSkinData("nowhere"));
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace shelfwise
