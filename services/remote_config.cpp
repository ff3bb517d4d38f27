#include "services/remote_config.h"

#include "services/service_of.h"

namespace services {

void RemoteConfigEntries::offer(Entry entry) {
  for (auto& e : entries)
    if (e.name == entry.name) {
      e = std::move(entry);
      return;
    }
  entries.push_back(std::move(entry));
}

const RemoteConfigEntries::Entry* RemoteConfigEntries::find(const std::string& name) const {
  for (auto& e : entries)
    if (e.name == name) return &e;
  return nullptr;
}

bool RemoteConfigEntries::deliver(const std::string& name, const std::string& fetchedJson) {
  for (auto& e : entries)
    if (e.name == name && e.onFetched) {
      auto handler = e.onFetched;  // the handler may offer entries again
      handler(fetchedJson);
      return true;
    }
  return false;
}

RemoteConfigEntries& remoteConfig(engine::World& world) { return serviceOf<RemoteConfigEntries>(world); }

}  // namespace services
