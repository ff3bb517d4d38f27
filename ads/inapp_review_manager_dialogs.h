#pragma once
// The two rating dialogs of the review prompt: the Android one with five stars and a store
// button, the iOS one that shows a short wait and an OK. Both hold the game paused while open.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ads {

class NativeAndroidRateDialogListener : public engine::Component {
 public:
  static constexpr const char* kTypeName = "NativeAndroidRateDialogListener";

  std::string passiveStar;
  std::string activeStar;
  engine::Ref<engine::Text> title;
  std::vector<engine::Ref<engine::Image>> stars;
  engine::Ref<engine::GameObject> finalPanel;
  engine::Ref<engine::Button> rateButton;
  engine::Ref<engine::Button> exitButton;
  int index = 1;

  void start() override;
  // A star button binds its own object's name ("0" to "4") as the argument.
  void starsClicked(std::string starName);
  void rateInStoreClicked();
  void laterBtnClicked();

  static void reflect(engine::TypeBuilder<NativeAndroidRateDialogListener>& b);
};

class IOSRateMenuSupportManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "IOSRateMenuSupportManager";

  engine::Ref<engine::Text> txt_Loading;
  engine::Ref<engine::Text> txt_Ok;
  float timer = 1.0f;

  void start() override;
  void update() override;
  void okButtonCLicked();

  static void reflect(engine::TypeBuilder<IOSRateMenuSupportManager>& b);
};

}  // namespace ads
