#include "services/analytics_requests.h"

#include "engine/world.h"

namespace services {

AnalyticsRequests* analyticsRequests(engine::World& world) {
  const AnalyticsRequestsSource* source = world.services().find<AnalyticsRequestsSource>();
  return source && source->current ? source->current() : nullptr;
}

}  // namespace services
