#pragma once
// The analytics request game code makes, whatever answers it: one event sink.
#include <functional>
#include <string>

namespace engine {
class World;
}

namespace services {

class AnalyticsRequests {
 public:
  virtual ~AnalyticsRequests() = default;
  // Sends one event without parameters once the service is ready; before that it is dropped.
  virtual void SendEvent(std::string Log) = 0;
};

// Who answers a world's analytics requests: set by the analytics layer when its component
// registers. Reading it throws NullReference once the registered component is gone.
struct AnalyticsRequestsSource {
  std::function<AnalyticsRequests&()> current;
};

// The registered component; throws engine::NullReference when none is (or it was destroyed).
AnalyticsRequests& analyticsRequests(engine::World& world);

}  // namespace services
