#pragma once
// The finish number at the end of a finish-number level: one of several candidate numbers is
// chosen when it first runs; the player's number breaks it when larger.
#include <vector>

#include "engine/engine.h"

namespace track {

class GreaterNumberFinish : public engine::Component {
 public:
  static constexpr const char* kTypeName = "GreaterNumberFinish";

  struct NumbersInfo {
    engine::Ref<engine::GameObject> number;                  // inactive until chosen
    float value = 0;                                         // what the player's number must exceed
    std::vector<engine::Ref<engine::GameObject>> allchilds;  // the parts that shatter
  };

  static constexpr engine::InstanceSlot<GreaterNumberFinish> Instance{};

  bool IsLowerNum = false;  // always use the first entry
  int CurrentNumber = 0;
  std::vector<NumbersInfo> AllNumbers;

  void awake() override { engine::claimInstance(Instance(world()), this); }
  void start() override;
  // Shatters every part of the entry in use.
  void BreakNumber();
  // The entry in use, or nullptr when the list is empty.
  const NumbersInfo* current() const;

  static void reflect(engine::TypeBuilder<GreaterNumberFinish>& b);
};

}  // namespace track

namespace engine {
// {"number": "Path", "value": 12, "allchilds": ["Path/A", ...]}
template <>
struct Codec<track::GreaterNumberFinish::NumbersInfo> {
  static nlohmann::json save(const track::GreaterNumberFinish::NumbersInfo& e);
  static void load(track::GreaterNumberFinish::NumbersInfo& e, const nlohmann::json& j, LoadContext& ctx);
  static void copy(track::GreaterNumberFinish::NumbersInfo& d, const track::GreaterNumberFinish::NumbersInfo& s,
                   const CloneMap& m);
  static Object* target(const track::GreaterNumberFinish::NumbersInfo&) { return nullptr; }
};
}  // namespace engine
