#pragma once
// Asks for the first app-open ad as soon as the second ads service is ready, and shows one when
// the player comes back to the game, unless the game's own full-screen ad was what they left for.
#include "engine/engine.h"
#include "game/scene_loading/generic_singleton.h"

namespace ads {

class AppOpenAdLauncher : public game::GenericSingletonClass<AppOpenAdLauncher> {
 public:
  static constexpr const char* kTypeName = "AppOpenAdLauncher";

  bool showShowOpenAdOnOpen = true;  // show the first ad that loads at once

  void onEnable() override { world().dontDestroyOnLoad(gameObject()); }
  void start() override;
  void LoadAd();
  // The application went to the background (true) or came back (false).
  void OnApplicationPause(bool paused);
  void onApplicationPause(bool paused) override { OnApplicationPause(paused); }

  static void reflect(engine::TypeBuilder<AppOpenAdLauncher>& b) {
    b.field("showShowOpenAdOnOpen", &AppOpenAdLauncher::showShowOpenAdOnOpen)
        .op("LoadAd", &AppOpenAdLauncher::LoadAd)
        .op("OnApplicationPause", &AppOpenAdLauncher::OnApplicationPause);
  }
};

}  // namespace ads
