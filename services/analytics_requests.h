#pragma once
// The analytics request game code makes, whatever answers it: one event sink.
#include <string>

namespace services {

class AnalyticsRequests {
 public:
  virtual ~AnalyticsRequests() = default;
  // Sends one event without parameters once the service is ready; before that it is dropped.
  virtual void SendEvent(std::string Log) = 0;
};

}  // namespace services
