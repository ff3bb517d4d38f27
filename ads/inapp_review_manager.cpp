#include "ads/inapp_review_manager.h"

#include "services/analytics_platform.h"
#include "services/service_of.h"

namespace ads {

using services::ReviewPlatform;
using services::serviceOf;

engine::Routine InappReviewManager::requireRate() {
  co_await engine::waitRealtime(0.1);
  // The stand-in's review flow always succeeds; it only records that the prompt was launched.
  serviceOf<ReviewPlatform>(world()).requests.push_back(world().time().time);
}

}  // namespace ads
