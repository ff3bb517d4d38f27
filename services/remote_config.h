#pragma once
// The remote-configuration entries the game offers and the way fetched values reach them. The
// analytics component offers each entry with its default; a fetcher (when the launch has one)
// delivers a fetched JSON text by entry name, which raises the entry's own fetched event.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace services {

struct RemoteConfigEntries {
  struct Entry {
    std::string name;
    std::string defaultJson;
    std::function<void(const std::string& fetchedJson)> onFetched;
  };
  std::vector<Entry> entries;

  // An entry offered again under the same name replaces the earlier one.
  void offer(Entry entry);
  const Entry* find(const std::string& name) const;
  // Hands a fetched value to the entry of that name; false when nothing took it.
  bool deliver(const std::string& name, const std::string& fetchedJson);
};

RemoteConfigEntries& remoteConfig(engine::World& world);

}  // namespace services
