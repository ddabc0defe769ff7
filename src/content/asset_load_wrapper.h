/// The one place that knows where the game's authored data lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/stage/shelf_data.h"
#include "engine/graphics/picture.h"
#include "engine/resources.h"
#include "engine/template.h"

namespace shelfwise {

struct DailyQuestData;
struct Mesh;
struct PowerupData;
struct QuestData;
struct QuestTaskTypeData;
struct ShopItemData;
struct SkinData;
struct StageData;

/// What is loaded lasts as long as the run, so the pointers may be kept. A missing asset is answered with null (or an
/// empty picture) and no message; a malformed one is also logged, and so is an id that is not a name inside its folder
/// (one with a slash, or "..").
class AssetLoadWrapper {
 public:
  static constexpr char MATCHABLE_TEMPLATE_BASE[] = "MatchItemBase";
  static constexpr char MATCHABLE_MODEL_PATH[] = "MatchItems";
  static constexpr char STAGE_DATA_PATH[] = "StageData";
  static constexpr char POWERUP_DATA_PATH[] = "PowerupData";
  static constexpr char SHOP_DATA_PATH[] = "ShopData";
  static constexpr char ITEM_ICON_PATH[] = "InventoryItemIcons";
  static constexpr char SKIN_DATA_PATH[] = "SkinData";
  static constexpr char SHELF_TEMPLATE_BASE[] = "Shelf";
  static constexpr char SHELF_SINGLE_TEMPLATE[] = "ShelfSingle";
  static constexpr char QuestParentPath[] = "Quest/";
  static constexpr char QuestDataPath[] = "Quest/QuestData";
  static constexpr char QuestTaskTypeDataPath[] = "Quest/TaskType";
  static constexpr char DailyQuestIdFormat[] = "D{0}";

  /// Every good is made from the same template.
  static Template LoadMatchable(std::string_view itemId = {});
  static const Mesh* LoadMesh(std::string_view itemId);
  static Template LoadShelfTemplate(ShelfData::ShelfType type);

  /// From the folder that remote configuration names for the stage, if any. With `limitByMaxStage` a number past the
  /// last stage loops back, so the asset's own number can differ from the one asked for.
  static const StageData* LoadStageData(int stageNumber, bool limitByMaxStage = true);

  static const PowerupData* LoadPowerupData(std::string_view id);
  static const ShopItemData* LoadShopItemData(std::string_view id);
  static Picture LoadItemIcon(std::string_view itemId);
  static const SkinData* LoadSkinData(std::string_view id);
  /// By name, without those that are malformed.
  static std::vector<const SkinData*> LoadAllShelfSkinData();

  static const QuestData* LoadQuestData(std::string_view id);
  static const QuestTaskTypeData* LoadQuestTaskTypeData(std::string_view id);
  /// Days count from 0: day 0 is "D1".
  static std::string GetDailyQuestId(int day);
  /// Logs an error when the day has no set.
  static const DailyQuestData* LoadDailyQuestData(int day);

  template <class T>
  static const T* LoadResources(std::string_view path) {
    return Resources::LoadIfPresent<T>(path);
  }
  static Picture LoadPicture(std::string_view path);
  static std::string Join(std::string_view folder, std::string_view name);
};

}  // namespace shelfwise
