#pragma once
// The ad-state flags the app-open ads and the rating dialogs share with the ad controller.
namespace ads {

struct SharedAdFlags {
  // True while one of the game's own full-screen ads is on screen; the return to the foreground
  // it causes shows no app-open ad.
  static inline bool resumeFromAds = false;
  // Set once the second ads service has finished initialising.
  static inline bool isAdmobSDKInitilized = false;
  static inline bool IsAdWasShowing = false;
};

}  // namespace ads
