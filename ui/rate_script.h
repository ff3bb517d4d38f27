#pragma once
// The rate dialog: five stars fill in a sweep and clear, the player taps one, and a follow-up
// button offers the store page (four or five stars) or a thank-you (one to three). The
// no-thanks control appears 1.5 s after the dialog first ran in a scene, and only then.
#include <vector>

#include "engine/engine.h"

namespace ui {

class RateScript : public engine::Component {
 public:
  static constexpr const char* kTypeName = "RateScript";

  std::vector<engine::Ref<engine::GameObject>> allStars;  // the filled stars, left to right
  int lastRate = 0;                                       // zero-based: 0 is one star
  engine::Ref<engine::GameObject> NothanksBtn;
  engine::Ref<engine::GameObject> ThanksBtn;
  engine::Ref<engine::GameObject> RateBtn;

  void onEnable() override;
  void start() override { invoke("ActiveBtn", kNoThanksDelay); }

  void ActiveBtn();
  void OnclickStar(int n);
  void OnClickYellowStar(int n);
  void Rate();
  void OnClickNoThanks();
  void OnClickThanksBtn();
  void OnClickRate();

  static constexpr double kNoThanksDelay = 1.5;
  static constexpr double kStarStep = 0.1667;
  static constexpr double kClearDelay = 0.5;

  static void reflect(engine::TypeBuilder<RateScript>& b);

 private:
  engine::Routine StarsAnim();
  engine::Routine rateNextFrame();
  // Shows stars 0..n (none for n < 0); `images` also switches each star's image.
  void fill(int n, bool images);
  void showStar(engine::GameObject& star, bool on, bool image);
  void close(const char* event);
};

}  // namespace ui
