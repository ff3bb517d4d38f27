/*
 * Runs the review prompt as one routine in two steps, request then launch, checking a flag once
 * per frame until each callback has answered.
 */
#include "ads/inapp_review_manager.h"

#include <memory>

#include "services/review_flow.h"
#include "services/service_of.h"

namespace ads {

engine::Routine InappReviewManager::requireRate() {
  co_await engine::waitRealtime(0.1);
  auto& flow = services::serviceOf<services::ReviewFlow>(world());
  // The callbacks share ownership of these values, so a late answer still writes to live memory if
  // the routine is gone.
  auto requested = std::make_shared<bool>(false);
  auto error = std::make_shared<std::string>();
  flow.requestReviewFlow(world(), [requested, error](const std::string& e) {
    *error = e;
    *requested = true;
  });
  while (!*requested) co_await engine::nextFrame();
  if (!error->empty()) co_return;
  auto launched = std::make_shared<bool>(false);
  flow.launchReviewFlow(world(), [launched] { *launched = true; });
  while (!*launched) co_await engine::nextFrame();
}

}  // namespace ads
