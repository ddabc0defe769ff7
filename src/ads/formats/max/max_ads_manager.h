/// The network manager of the mediation SDK.
#pragma once

#include "ads/formats/policy/abstract_network_ads_manager.h"

namespace shelfwise {

class MaxAdsManager : public AbstractNetworkAdsManager {
 public:
  static constexpr auto kTemplatePath = "MAX_AdsManager";

  /// The builder of its template: the manager with its formats.
  static void Build(SceneObject& object);
  /// Made from its template when there is none.
  static MaxAdsManager& Instance();

  void Initialize() override;
  void OpenDebuggerMenu() override;

 protected:
  void Awake() override;
};

}  // namespace shelfwise
