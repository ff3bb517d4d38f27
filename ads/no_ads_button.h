#pragma once
// The menu's remove-ads button: once ad removal is bought ("ADS_KEY" 0) there is nothing left to
// sell, so it hides itself, the moment the store answers and at every later start.
#include "engine/engine.h"

namespace ads {

class NoAdsButton : public engine::Component {
 public:
  static constexpr const char* kTypeName = "NoAdsButton";

  void start() override { hideOnceAdsAreRemoved(); }
  // Every frame: the purchase may come from either remove-ads entry point, or be delivered again.
  void update() override { hideOnceAdsAreRemoved(); }

  static void reflect(engine::TypeBuilder<NoAdsButton>&) {}

 private:
  void hideOnceAdsAreRemoved();
};

}  // namespace ads
