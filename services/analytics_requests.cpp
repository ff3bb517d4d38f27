/*
 * Finds whoever answers a world's analytics requests, throwing NullReference when no source is
 * registered or its function is unset.
 */
#include "services/analytics_requests.h"

#include "engine/ref.h"
#include "engine/world.h"

namespace services {

AnalyticsRequests& analyticsRequests(engine::World& world) {
  const AnalyticsRequestsSource* source = world.services().find<AnalyticsRequestsSource>();
  if (!source || !source->current) throw engine::NullReference();
  return source->current();
}

}  // namespace services
