/// The names in the analytics events of the second ad manager and the booster.
#pragma once

namespace shelfwise {

namespace AdsTrackingName {
// Analytics files events under these exact strings, so changing one starts a new series and cuts
// it off from what was recorded before.
inline constexpr auto ad_error_load = "ad_error_load";
inline constexpr auto ad_error_show = "ad_error_show";
inline constexpr auto ad_reward_completion = "ad_reward_completion";
inline constexpr auto ad_click_custom = "ad_click_custom";
inline constexpr auto paid_ad_interstitial = "paid_ad_interstitial";
inline constexpr auto paid_ad_native = "paid_ad_native";
inline constexpr auto paid_ad_banner = "paid_ad_banner";
inline constexpr auto paid_ad_open_ads = "paid_ad_open_ads";
inline constexpr auto paid_ad_rewarded = "paid_ad_rewarded";
// Sent in addition to the format's own paid event, and only for revenue that came through the
// mediation.
inline constexpr auto ad_impression = "ad_impression";
}  // namespace AdsTrackingName

namespace AdsTrackingParam {
// Reasons longer than 100 characters are shortened before they are sent.
inline constexpr auto error_reason = "error_reason";
// Firebase events carry the ad unit here, whereas the AppsFlyer revenue reports put the placement
// id under the same key.
inline constexpr auto ad_unit_id = "ad_unit_id";
inline constexpr auto placement_id = "placement_id";
inline constexpr auto ad_format = "ad_format";
inline constexpr auto precision_type = "precision_type";
// Millionths of the currency unit: 2500 stands for 0.0025.
inline constexpr auto revenue_micros = "revenue_micros";
inline constexpr auto ad_source_id = "ad_source_id";
inline constexpr auto ad_source_name = "ad_source_name";
inline constexpr auto loading_time = "loading_time";
inline constexpr auto revenue_init = "revenue_init";
inline constexpr auto revenue_booster_check = "revenue_booster_check";
inline constexpr auto revenue_source = "revenue_source";
inline constexpr auto sdk_type = "sdk_type";
}  // namespace AdsTrackingParam

}  // namespace shelfwise
