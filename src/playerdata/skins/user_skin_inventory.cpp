#include "playerdata/skins/user_skin_inventory.h"

#include <algorithm>
#include <vector>

#include "content/asset_load_wrapper.h"
#include "content/game_const.h"
#include "engine/resources.h"
#include "playerdata/cloud/gpg_save_utils.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/saturating_add.h"
#include "services/const.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "toolkit/records/record_writer.h"

namespace shelfwise {

void ReadValue(JsonValue json, UserSkinData& data) {
  ReadFields(json, data);
  const std::vector<std::string> skins = Resources::List(AssetLoadWrapper::SKIN_DATA_PATH);  // In order.
  OrderedMap<int> kept;
  for (const auto& [id, count] : data.skinUnlockCounts) {
    if (std::binary_search(skins.begin(), skins.end(), id)) kept[id] = std::max(count, 0);
  }
  data.skinUnlockCounts = std::move(kept);
}

std::string UserSkinData::ToJson() const { return WriteRecord(*this); }

UserSkinInventory& UserSkinInventory::Instance() { return MakeInstance<UserSkinInventory>(); }

void UserSkinInventory::Save() {
  UserSaveManager::Save();
  PreferenceBatch::AfterCommit(&GpgSaveUtils::Save);
}

bool UserSkinInventory::IsUnlockSkin(std::string_view skinId) {
  return UserInventory::Instance().Data().itemsOwned.Contains(skinId);
}

const SkinData* UserSkinInventory::GetSkinDataUsing() {
  const std::string id = Instance().Data().idSkinUsing.value_or("");
  return AssetLoadWrapper::LoadSkinData(id.empty() ? GameConst::DEFAULT_SKIN_ID : id);
}

void UserSkinInventory::SetSkinUsing(std::string_view skinId) {
  Instance().Data().idSkinUsing = std::string(skinId);
  Instance().Save();
}

void UserSkinInventory::UnlockSkin(std::string_view skinId, bool use) {
  UserInventory::AddItem(skinId, 1);
  if (use) SetSkinUsing(skinId);
}

int UserSkinInventory::GetRequiredUnlockCount() {
  constexpr int kDefaultCount = 2;
  return FirebaseRemoteConfigHelper::GetInt(Const::RMCF_SHOP_SKIN_REWARD_UNLOCK, kDefaultCount);
}

int UserSkinInventory::GetSkinUnlockCount(std::string_view skinId) {
  return Instance().Data().skinUnlockCounts[skinId];
}

void UserSkinInventory::AddSkinUnlockCount(std::string_view skinId) {
  int& count = Instance().Data().skinUnlockCounts[skinId];
  count = SaturatingAdd(count, 1);
  if (count < GetRequiredUnlockCount()) {
    Instance().Save();
  } else {
    UnlockSkin(skinId);
  }
}

}  // namespace shelfwise
