/*
 * Records the skin in use and the advertisements counted towards others, while `UserInventory`
 * holds which skins are owned. Counting runs from `AddSkinUnlockCount` to `UnlockSkin` once the
 * count is high enough, and from there to `SetSkinUsing`, which saves. The static methods work on
 * the data of the one instance.
 */
#include "playerdata/skins/user_skin_inventory.h"

#include <algorithm>

#include "content/asset_load_wrapper.h"
#include "content/game_const.h"
#include "playerdata/cloud/gpg_save_utils.h"
#include "playerdata/inventory/items_id.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/saturating_add.h"
#include "services/const.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "toolkit/records/record_writer.h"

namespace shelfwise {

void ReadValue(JsonValue json, UserSkinData& data) {
  ReadFields(json, data);
  // An empty id is kept, as it stands for the default skin; a malformed one is reset to none,
  // which means the same.
  if (data.idSkinUsing && !data.idSkinUsing->empty() && !ItemsId::IsWellFormed(*data.idSkinUsing)) {
    data.idSkinUsing.reset();
  }
  OrderedMap<int> kept;
  for (const auto& [id, count] : data.skinUnlockCounts) {
    if (ItemsId::IsWellFormed(id)) kept[id] = std::max(count, 0);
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
  // A well-formed id that loads nothing falls through to the default skin, and the stored choice
  // stays as it was.
  if (const SkinData* skin = id.empty() ? nullptr : AssetLoadWrapper::LoadSkinData(id)) return skin;
  return AssetLoadWrapper::LoadSkinData(GameConst::DEFAULT_SKIN_ID);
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
  // With the default of 2, the first advertisement gives 1 < 2 and saves; the second gives 2 and
  // unlocks.
  if (count < GetRequiredUnlockCount()) {
    Instance().Save();
  } else {
    // Needs no `Save` here: `use` defaults to true, so `SetSkinUsing` saves the record with the
    // new count in it.
    UnlockSkin(skinId);
  }
}

}  // namespace shelfwise
