#pragma once
// The three-tier ad entry kept for host code: it shows nothing itself and only reports, once ads
// were bought off, that an ad of the asked kind cannot be shown.
#include <cstdint>

#include "engine/engine.h"

namespace ads {

enum class ThreeTierAd : std::int32_t {
  STATIC = 0,
  INTERSTITIAL = 1,
  REWARDED = 2,
  REWARDED_INTERSTITIAL = 3,
  OPEN_AD = 4
};

const char* threeTierAdName(ThreeTierAd ad);

class ThreeTierManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "ThreeTierManager";
  static constexpr engine::InstanceSlot<ThreeTierManager> Instance{};

  void awake() override { Instance(world()) = this; }
  void showAd(ThreeTierAd ad);

  static void reflect(engine::TypeBuilder<ThreeTierManager>&) {}
};

}  // namespace ads
