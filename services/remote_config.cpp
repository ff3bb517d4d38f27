#include "services/remote_config.h"

#include "engine/world.h"

namespace services {

void RemoteConfig::deliver(const std::string& key, const std::string& text, double time) {
  auto it = handlers_.find(key);
  // A copy: a handler may subscribe further handlers while it runs.
  std::vector<Handler> handlers = it == handlers_.end() ? std::vector<Handler>{} : it->second;
  deliveries_.push_back({key, time, handlers.size()});
  for (auto& h : handlers) h(text);
}

RemoteConfig& remoteConfig(engine::World& world) { return world.services().obtain<RemoteConfig>(); }

}  // namespace services
