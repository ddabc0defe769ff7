/// The names of the game's analytics events, built as Screen_Element_Action. Fill a `{0}` with `fmt::format`.
#pragma once

namespace shelfwise::TrackingName {

// Playing a stage.
inline constexpr auto Gameplay_BoosterPop_Play = "Gameplay_BoosterPop_Play";
inline constexpr auto Gameplay_Lose = "Gameplay_Lose";
// The raw pattern holds braces, which the name rules refuse, so it must be filled before it is
// logged. Stage 12 gives "Gameplay_Lose_Stage_12", 22 of the 40 characters allowed.
inline constexpr auto Gameplay_Lose_Stage_X = "Gameplay_Lose_Stage_{0}";
// The fixed part takes 18 characters, which leaves 22 for the filling. A space or hyphen in it
// makes the whole name malformed.
inline constexpr auto Gameplay_More_PowerupX_Tap = "Gameplay_More_{0}_Tap";
inline constexpr auto Gameplay_Revive1_GiveUp_Tap = "Gameplay_Revive1_GiveUp_Tap";
inline constexpr auto Gameplay_Revive1_Power_Tap = "Gameplay_Revive1_Power_Tap";
inline constexpr auto Gameplay_Revive2_GiveUp_Tap = "Gameplay_Revive2_GiveUp_Tap";
inline constexpr auto Gameplay_Revive2_Watchads_Tap = "Gameplay_Revive2_Watchads_Tap";
inline constexpr auto Gameplay_Setting_Quit_Tap = "Gameplay_Setting_Quit_Tap";
inline constexpr auto Gameplay_Setting_Restart_Tap = "Gameplay_Setting_Restart_Tap";
inline constexpr auto Gameplay_Start = "Gameplay_Start";
inline constexpr auto Gameplay_UnlockShelf = "Gameplay_UnlockShelf";
inline constexpr auto Gameplay_Win = "Gameplay_Win";
// The fixed part is 19 characters, so a stage number of ten digits still fits, at 29.
inline constexpr auto Gameplay_Win_Stage_X = "Gameplay_Win_Stage_{0}";

// Popups.
inline constexpr auto PopBooster_Show = "PopBooster_Show";
inline constexpr auto PopLose_Btn_Home_Tap = "PopLose_Btn_Home_Tap";
inline constexpr auto PopLose_Btn_TryAgain_Tap = "PopLose_Btn_TryAgain_Tap";
inline constexpr auto PopLose_Show = "PopLose_Show";
inline constexpr auto PopReviveSpecial_Show = "PopReviveSpecial_Show";
inline constexpr auto PopWin_Btn_Ads_Tap = "PopWin_Btn_Ads_Tap";
inline constexpr auto PopWin_Btn_Next_Tap = "PopWin_Btn_Next_Tap";
inline constexpr auto PopWin_Home_Tap = "PopWin_Home_Tap";
inline constexpr auto PopWin_Show = "PopWin_Show";
// The filling comes first here, so it must itself begin with a letter: "PopWin" gives
// "PopWin_Btn_Buy_Tap", while "3Pack" would give a malformed name.
inline constexpr auto PopX_Btn_Buy_Tap = "{0}_Btn_Buy_Tap";
// The longest ending among the patterns that start with their filling: 17 characters, leaving 23.
inline constexpr auto PopX_Btn_WatchAds_Tap = "{0}_Btn_WatchAds_Tap";
inline constexpr auto PopX_Buy_Done = "{0}_Buy_Done";
// Filled with "PopWin" it gives the same text as PopWin_Show, and the two then count as one event.
inline constexpr auto PopX_Show = "{0}_Show";
inline constexpr auto PopX_WatchAds_Done = "{0}_WatchAds_Done";
inline constexpr auto Popup_Shop_Show = "Popup_Shop_Show";

// The home screen and its tabs.
inline constexpr auto Home_More_Coin_Tap = "Home_More_Coin_Tap";
inline constexpr auto Home_More_Life_Tap = "Home_More_Life_Tap";
inline constexpr auto Home_Play_Tap = "Home_Play_Tap";
inline constexpr auto Home_Setting_Tap = "Home_Setting_Tap";
inline constexpr auto Home_Show = "Home_Show";
inline constexpr auto Home_Tab_Tap = "Home_Tab_Tap";
// Just the screen part of a name, with no action.
inline constexpr auto ShopScreenName = "Shop";
inline constexpr auto Shop_Show = "Shop_Show";
inline constexpr auto Shop_Tab_Tap = "Shop_Tab_Tap";
// The filling stands in the middle, so it may begin with a digit: "3" gives "Shop_3_Buy_Done". Up
// to 26 characters fit.
inline constexpr auto Shop_XPackID_Buy_Done = "Shop_{0}_Buy_Done";
inline constexpr auto SkinScreenName = "Skin";
inline constexpr auto Skin_Show = "Skin_Show";
inline constexpr auto Skin_Tab_Tap = "Skin_Tab_Tap";
// The text itself has no "Skin_" prefix: "Cat" gives "Cat_Buy".
inline constexpr auto Skin_X_Buy = "{0}_Buy";
inline constexpr auto Skin_X_Reward = "{0}_Reward";

// Settings and consent.
inline constexpr auto GDPR_call = "GDPR_call";
inline constexpr auto GDPR_consent = "GDPR_consent";
inline constexpr auto GDPR_error = "GDPR_error";
inline constexpr auto Policy_Btn_Accept_Tap = "Policy_Btn_Accept_Tap";
// Each setting has one event for off and one for on, with the state in the name instead of a
// parameter. LogFirebaseEventOnClick can take such a pair as its `eventName_ToggleOff` and
// `eventName`.
inline constexpr auto Setting_Haptic_Off = "Setting_Haptic_Off";
inline constexpr auto Setting_Haptic_On = "Setting_Haptic_On";
inline constexpr auto Setting_Hint_Off = "Setting_Hint_Off";
inline constexpr auto Setting_Hint_On = "Setting_Hint_On";
inline constexpr auto Setting_Music_Off = "Setting_Music_Off";
inline constexpr auto Setting_Music_On = "Setting_Music_On";
inline constexpr auto Setting_Noti_Off = "Setting_Noti_Off";
inline constexpr auto Setting_Noti_On = "Setting_Noti_On";
inline constexpr auto Setting_Sfx_Off = "Setting_Sfx_Off";
inline constexpr auto Setting_Sfx_On = "Setting_Sfx_On";

// Cloud backup.
inline constexpr auto GoogleGame_LoadSaveData_Failed = "GoogleGame_LoadSaveData_Failed";
inline constexpr auto GoogleGame_OpenSavedGame_Failed = "GoogleGame_OpenSavedGame_Failed";
inline constexpr auto GoogleGame_Save_Failed = "GoogleGame_Save_Failed";
inline constexpr auto GoogleGame_Save_Success = "GoogleGame_Save_Success";
inline constexpr auto GoogleGame_SignIn_Failed = "GoogleGame_SignIn_Failed";
inline constexpr auto GoogleGame_SignIn_Success = "GoogleGame_SignIn_Success";

}  // namespace shelfwise::TrackingName
