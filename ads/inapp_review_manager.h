#pragma once
// Asks the store for its in-app review prompt. Sits on the ad controller's object.
#include "engine/engine.h"

namespace ads {

class InappReviewManager : public engine::Component {
 public:
  static constexpr const char* kTypeName = "InappReviewManager";

  void showRateMenu() { startRoutine(requireRate()); }
  engine::Routine requireRate();

  static void reflect(engine::TypeBuilder<InappReviewManager>& b) {
    b.op("showRateMenu", &InappReviewManager::showRateMenu);
  }
};

}  // namespace ads
