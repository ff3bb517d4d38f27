#pragma once
// The shipped gameplay scene with its level-complete screens: a level index picks the screen
// (needle, slider, wheel in turn), and showing the completion panel starts it with the player's
// number set as a finished run leaves it.
#include <string>

#include "economy/reward/complete_pannel_reward.h"
#include "economy/reward/horizontal_spiner.h"
#include "economy/spin/spin_prize.h"
#include "player/number.h"
#include "player/number_value.h"
#include "tests/support/game_fixture.h"

namespace rewardtest {

inline constexpr const char* kNeedle = "Canvas/CompletePannel/NeedleReward";
inline constexpr const char* kSlider = "Canvas/CompletePannel/SliderReward";
inline constexpr const char* kWheel = "Canvas/CompletePannel/WheelReward";

struct RewardWorld : test::GameFixture {
  // Loads the level with index `levelNo` (its screen follows from it) with the run's number.
  void load(int levelNo, int number, const SceneEdit& edit = nullptr) {
    store->setInt("CurrentLevel", levelNo);
    loadGameplay(edit);
    setNumber(number);
  }
  void setNumber(int number) {
    player::Number::Instance(*world).deref().number = number;
    player::NumberValue::Instacne(*world).deref().Value = number;
  }
  // The finish has counted the level: "CurrentLevel" is one up when the panel shows.
  void showPanel() {
    store->setInt("CurrentLevel", gm().LevelNo + 1);
    gm().CompletePannel->setActive(true);
    frames(1);
  }
  template <class T>
  T& screen(const char* path) {
    T* c = object(path).getComponent<T>();
    if (!c) throw std::runtime_error(std::string("no controller on ") + path);
    return *c;
  }
  std::string text(const std::string& path) { return object(path).getComponent<engine::Text>()->text; }
  float fontSize(const std::string& path) { return object(path).getComponent<engine::Text>()->fontSize; }
  int number() { return player::Number::Instance(*world).deref().number; }
  int value() { return player::NumberValue::Instacne(*world).deref().Value; }
};

}  // namespace rewardtest
