// The table of rules entering a trigger volume runs, by its tag, and the check that it covers
// every known tag once.
#include <algorithm>
#include <cstring>

#include "player/object_mover.h"
#include "player/tags.h"
#include "player/trigger_controller.h"

namespace track {

// Pairs each tag with a handler that takes the controller and the collider. Most rules use the
// comma operator to run a step and then yield false, which lets the pass continue; gate and
// collectable return their own result and can stop it. Row order is the order of execution, which
// matters when a rule retags the volume.
const std::vector<TriggerController::TriggerRule>& TriggerController::triggerRules() {
  using T = TriggerController;
  using C = engine::Collider;
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<TriggerRule> rules = {
      {tags::kSpeedBooster, [](T& t, C&) { return t.speedBooster(), false; }},
      {tags::kParentTrack, [](T& t, C& o) { return t.parentTrack(o), false; }},
      {tags::kMagnet, [](T& t, C& o) { return t.magnet(o), false; }},
      {tags::kFinishLineStair, [](T& t, C&) { return t.finishLineStair(), false; }},
      {tags::kHoleDrop, [](T& t, C&) { return t.holeDrop(), false; }},
      {tags::kClash, [](T& t, C& o) { return t.clash(o), false; }},
      {tags::kHoleTrack, [](T& t, C& o) { return t.holeTrack(o), false; }},
      {tags::kCutter, [](T& t, C&) { return t.numtodecrease = 0, false; }},
      {tags::kSpeedIncrease,
       [](T& t, C&) {
         if (auto* m = t.mover()) m->IsSlide = true;
         // The slide is ended later by a call made by name, so this string must match the method.
         t.invoke("DisAbleDownMove", kSlideSeconds);
         return false;
       }},
      {tags::k2X, [](T& t, C& o) { return t.multiplyGate(o), false; }},
      {tags::kRewardedAddityion, [](T& t, C& o) { return t.rewardedAddition(o), false; }},
      {tags::kRewardMultiplier, [](T& t, C& o) { return t.rewardMultiplier(o), false; }},
      {tags::kGate, [](T& t, C& o) { return t.gate(o); }},
      {tags::kCollectable, [](T& t, C& o) { return t.collectable(o); }},
      {tags::kFail, [](T& t, C&) { return t.fallOff(), false; }},
      {tags::kGreaterNumber, [](T& t, C&) { return t.greaterNumber(), false; }},
      {tags::kComplete, [](T& t, C& o) { return t.completeRunIn(o), false; }},
      {tags::kCompleteObstacle, [](T& t, C& o) { return t.completeObstacle(o), false; }},
      {tags::kJump, [](T& t, C& o) { return t.jump(o), false; }},
      {tags::kCenterLine, [](T& t, C& o) { return t.centerLine(o), false; }},
      {tags::kCameraValues, [](T& t, C& o) { return t.cameraValues(o), false; }},
  };
  return rules;
}

// Keeps table order and duplicates, which the check below needs in order to count repeated rules.
std::vector<std::string> TriggerController::triggerRuleTags() {
  std::vector<std::string> out;
  for (const TriggerRule& r : triggerRules()) out.push_back(r.tag);
  return out;
}

// An empty result means that each known tag has either one rule or a place in the ignored list,
// not both, and that neither list names an unknown tag.
std::vector<std::string> TriggerController::triggerRuleProblems() {
  const std::vector<std::string> ruled = triggerRuleTags();
  std::vector<std::string> problems;
  for (const char* tag : tags::kAll) {
    const auto rules = std::count(ruled.begin(), ruled.end(), tag);
    // strcmp is needed because both sides are C strings, and == would compare their addresses.
    const bool ignored = std::any_of(std::begin(kIgnoredOnEnter), std::end(kIgnoredOnEnter),
                                     [tag](const char* i) { return std::strcmp(i, tag) == 0; });
    // The tests are independent, so a tag with two rules that is also ignored yields two messages,
    // while an ignored tag with no rule yields none.
    if (rules > 1)
      problems.push_back(std::string("trigger tag \"") + tag + "\" has " + std::to_string(rules) + " rules");
    if (rules == 0 && !ignored)
      problems.push_back(std::string("trigger tag \"") + tag + "\" has no rule and is not listed as ignored");
    if (rules > 0 && ignored)
      problems.push_back(std::string("trigger tag \"") + tag + "\" has a rule and is listed as ignored");
  }
  // The loop above walks known tags only, so a misspelt tag in the table would escape it; this
  // pass and the next look from the other side.
  for (const std::string& tag : ruled)
    if (std::find_if(std::begin(tags::kAll), std::end(tags::kAll), [&](const char* k) { return tag == k; }) ==
        std::end(tags::kAll))
      problems.push_back("trigger rule for \"" + tag + "\", which is not a known tag");
  for (const char* tag : kIgnoredOnEnter)
    if (std::none_of(std::begin(tags::kAll), std::end(tags::kAll),
                     [tag](const char* k) { return std::strcmp(k, tag) == 0; }))
      problems.push_back(std::string("ignored trigger tag \"") + tag + "\", which is not a known tag");
  return problems;
}

}  // namespace track
