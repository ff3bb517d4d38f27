/*
 * Keeps offered entries in a list and routes each fetched text to whoever registered for its key.
 * A delivery calls the entry's own handler first, then the key's subscribers in the order they
 * were added.
 */
#include "services/remote_config.h"

#include "engine/world.h"

namespace services {

void RemoteConfig::offer(Entry entry) {
  for (auto& e : entries)
    if (e.name == entry.name) {
      e = std::move(entry);
      return;
    }
  entries.push_back(std::move(entry));
}

const RemoteConfig::Entry* RemoteConfig::find(const std::string& name) const {
  for (auto& e : entries)
    if (e.name == name) return &e;
  return nullptr;
}

bool RemoteConfig::deliver(const std::string& key, const std::string& text, double time) {
  // Copies: a handler may offer entries or subscribe further handlers while it runs.
  std::vector<Handler> handlers;
  if (const Entry* e = find(key); e && e->onFetched) handlers.push_back(e->onFetched);
  if (auto it = handlers_.find(key); it != handlers_.end())
    handlers.insert(handlers.end(), it->second.begin(), it->second.end());
  // Recorded before the handlers run, so a key with no takers still leaves a record, with a count
  // of 0.
  deliveries_.push_back({key, time, handlers.size()});
  for (auto& h : handlers) h(text);
  return !handlers.empty();
}

RemoteConfig& remoteConfig(engine::World& world) { return world.services().obtain<RemoteConfig>(); }

}  // namespace services
