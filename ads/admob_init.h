#pragma once
// Starts the second ads service a moment after the start-up scene runs and tells whoever
// subscribed when it is ready (the app-open launcher loads its first ad then).
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "game/scene_loading/generic_singleton.h"

namespace ads {

class AdmobInitlizationManager : public game::GenericSingletonClass<AdmobInitlizationManager> {
 public:
  static constexpr const char* kTypeName = "AdmobInitlizationManager";

  // Raised when the second ads service has finished initialising.
  // Told once the SDK has started; the launch's list, kept by the world.
  struct Session {
    std::vector<std::function<void()>> admobSdkInitializationAddition;
  };
  static Session& session(engine::World& world) { return world.services().obtain<Session>(); }

  void start() override { startRoutine(initialise()); }
  void InitializeGoogleMobileAds();

  static void reflect(engine::TypeBuilder<AdmobInitlizationManager>& b) {
    b.op("InitializeGoogleMobileAds", &AdmobInitlizationManager::InitializeGoogleMobileAds);
  }

 private:
  engine::Routine initialise();
};

}  // namespace ads
