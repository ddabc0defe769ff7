/*
 * Turns ids and stage numbers into resource paths and loads what lies there. An id passes through
 * PathOf, which checks it before joining it to its folder, and LoadNamed adds the typed load. A
 * stage takes more steps: the remote stage table is set up, the number is looped, a remotely named
 * folder is tried, and STAGE_DATA_PATH itself is the fallback. LoadResources, LoadPicture and Join
 * do no such check on what they are given.
 */
#include "content/asset_load_wrapper.h"

#include <optional>

#include "content/game_const.h"
#include "content/powerup_data.h"
#include "content/quests/quest_data.h"
#include "content/shop/shop_item_data.h"
#include "content/shop/skin_data.h"
#include "content/stage/remote_config_stage_path.h"
#include "content/stage/stage_data.h"
#include "engine/graphics/mesh.h"
#include "engine/log.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "services/remote_config/remote_config_key.h"

namespace shelfwise {
namespace {

/// Up to here "stage_data_set" can swap the stages, to try other openings on new players.
constexpr int kLastOpeningStage = 10;

/// An id names a file inside its folder, whoever supplied it: authored data, a stored record, the cloud or remote
/// configuration. One that would reach into another folder, or out of the assets, is refused and logged; an empty one
/// names nothing.
std::optional<std::string> PathOf(std::string_view folder, std::string_view id) {
  if (id.empty()) return std::nullopt;
  // The explicit length of 3 keeps the NUL in the set of refused characters; without it the view
  // would end before the NUL.
  if (id == "." || id == ".." || id.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
    Log::Error("Refusing the id '{}' under '{}': it is not a name inside that folder", id, folder);
    return std::nullopt;
  }
  return AssetLoadWrapper::Join(folder, id);
}

// A refused id and a missing asset both come back as null, so callers need only one test.
template <class T>
const T* LoadNamed(std::string_view folder, std::string_view id) {
  const std::optional<std::string> path = PathOf(folder, id);
  return path ? AssetLoadWrapper::LoadResources<T>(*path) : nullptr;
}

// The loop covers both ends, 10 to 100, which makes 91 stages: 101 gives 91 % 91 + 10 = 10, 102
// gives 11, 191 gives 100 and 192 starts again at 10. Meant for numbers past LIMIT_STAGE.
int LoopedStageNumber(int stageNumber) {
  constexpr int kLoopLength = GameConst::LIMIT_STAGE - GameConst::LIMIT_STAGE_v2 + 1;
  return (stageNumber - GameConst::LIMIT_STAGE_v2) % kLoopLength + GameConst::LIMIT_STAGE_v2;
}

// For stages up to 10 a non-empty "stage_data_set" wins over the stage table; otherwise the table
// decides. An empty result means that no remote folder applies.
std::string RemoteStageFolder(int stageNumber) {
  if (stageNumber <= kLastOpeningStage) {
    std::string folder = FirebaseRemoteConfigHelper::GetString(RemoteConfigKey::stage_data_set, "");
    if (!folder.empty()) return folder;
  }
  return RemoteConfigStagePath::GetStagePath(stageNumber).value_or("");
}

}  // namespace

Template AssetLoadWrapper::LoadMatchable(std::string_view) { return Template::Load(MATCHABLE_TEMPLATE_BASE); }

const Mesh* AssetLoadWrapper::LoadMesh(std::string_view itemId) {
  return LoadNamed<Mesh>(MATCHABLE_MODEL_PATH, itemId);
}

Template AssetLoadWrapper::LoadShelfTemplate(ShelfData::ShelfType type) {
  return Template::Load(type == ShelfData::ShelfType::Single ? SHELF_SINGLE_TEMPLATE : SHELF_TEMPLATE_BASE);
}

const StageData* AssetLoadWrapper::LoadStageData(int stageNumber, bool limitByMaxStage) {
  // Must precede RemoteStageFolder, which reads the table that this fills. Calls after the first
  // return at once.
  RemoteConfigStagePath::SetUpRmcf();
  if (limitByMaxStage && stageNumber > GameConst::LIMIT_STAGE) {
    stageNumber = LoopedStageNumber(stageNumber);
    Log::Info("Loading stage {}", stageNumber);
  }

  const std::string key = StageData::SObjectPrefix + std::to_string(stageNumber);
  // The folder is chosen by the looped number, so stage 101 is looked up as stage 10.
  if (const std::string folder = RemoteStageFolder(stageNumber); !folder.empty()) {
    // The folder name comes from remote configuration, so it is checked like an id before the
    // stage's key is joined to it.
    if (const std::optional<std::string> setPath = PathOf(STAGE_DATA_PATH, folder)) {
      if (const auto* stage = LoadNamed<StageData>(*setPath, key)) return stage;
      Log::Error("Failed to load stage data at {}", Join(*setPath, key));
    }
  }
  // Also reached when the remote folder is refused or lacks the stage, so a bad remote value still
  // leaves the player a stage.
  return LoadResources<StageData>(Join(STAGE_DATA_PATH, key));
}

const PowerupData* AssetLoadWrapper::LoadPowerupData(std::string_view id) {
  return LoadNamed<PowerupData>(POWERUP_DATA_PATH, id);
}

const ShopItemData* AssetLoadWrapper::LoadShopItemData(std::string_view id) {
  return LoadNamed<ShopItemData>(SHOP_DATA_PATH, id);
}

Picture AssetLoadWrapper::LoadItemIcon(std::string_view itemId) {
  const std::optional<std::string> path = PathOf(ITEM_ICON_PATH, itemId);
  return path ? LoadPicture(*path) : Picture();
}

const SkinData* AssetLoadWrapper::LoadSkinData(std::string_view id) { return LoadNamed<SkinData>(SKIN_DATA_PATH, id); }

std::vector<const SkinData*> AssetLoadWrapper::LoadAllShelfSkinData() {
  std::vector<const SkinData*> skins;
  for (const std::string& id : Resources::List(SKIN_DATA_PATH)) {
    if (const SkinData* skin = LoadSkinData(id)) skins.push_back(skin);
  }
  return skins;
}

const QuestData* AssetLoadWrapper::LoadQuestData(std::string_view id) {
  return LoadNamed<QuestData>(QuestDataPath, id);
}

const QuestTaskTypeData* AssetLoadWrapper::LoadQuestTaskTypeData(std::string_view id) {
  return LoadNamed<QuestTaskTypeData>(QuestTaskTypeDataPath, id);
}

std::string AssetLoadWrapper::GetDailyQuestId(int day) { return fmt::format(DailyQuestIdFormat, day + 1); }

const DailyQuestData* AssetLoadWrapper::LoadDailyQuestData(int day) {
  const auto* set = LoadNamed<DailyQuestData>(QuestDataPath, GetDailyQuestId(day));
  if (!set) Log::Error("No daily quest with id {}", day + 1);
  return set;
}

Picture AssetLoadWrapper::LoadPicture(std::string_view path) {
  // The test needs the file's extension, while Picture::Load is given the path without it.
  return Resources::Exists(std::string(path) + ".svg") ? Picture::Load(path) : Picture();
}

std::string AssetLoadWrapper::Join(std::string_view folder, std::string_view name) {
  return fmt::format("{}/{}", folder, name);
}

}  // namespace shelfwise
