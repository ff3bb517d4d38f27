#pragma once
// On a level's root object: how the level is meant to end for a player who steers well, so the
// level tools can tell a deliberate trap from a level that has gone wrong.
#include <string>

#include "engine/engine.h"

namespace game {

class LevelDesign : public engine::Component {
 public:
  static constexpr const char* kTypeName = "LevelDesign";
  static constexpr const char* kComplete = "complete";
  static constexpr const char* kFail = "fail";

  std::string designed = kComplete;  // "complete", or "fail" for a trap level

  static void reflect(engine::TypeBuilder<LevelDesign>& b) { b.field("designed", &LevelDesign::designed); }
};

}  // namespace game
