// The browser build keeps no events table: the page's storage holds the settings only.
#include "platform/store/event_table.h"

namespace platform {

std::unique_ptr<EventTable> openEventTable(const std::string&, std::function<void(const std::string&)>) {
  return nullptr;
}

}  // namespace platform
