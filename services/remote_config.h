#pragma once
// Remote configuration as game code sees it. Entries are offered with their defaults (the
// analytics component offers "Device_Settings" and "LowEndDevices"); handlers may also listen per
// key. Whatever fetches (a stand-in that reads a local file) installs itself as the fetcher and
// delivers each fetched value's text by key; without one a fetch never answers, as on a phone
// offline.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace services {

class RemoteConfig {
 public:
  using Handler = std::function<void(const std::string& text)>;

  struct Entry {
    std::string name;
    std::string defaultJson;
    Handler onFetched;
  };
  std::vector<Entry> entries;

  // An entry offered again under the same name replaces the earlier one.
  void offer(Entry entry);
  const Entry* find(const std::string& name) const;

  // `handler` runs with the fetched text each time `key` is delivered.
  void onFetched(const std::string& key, Handler handler) { handlers_[key].push_back(std::move(handler)); }
  // Asks for the values; the answer, if any, comes on a later frame.
  void fetch() {
    if (fetcher_) fetcher_();
  }

  // ---- the fetcher's side
  void setFetcher(std::function<void()> fetcher) { fetcher_ = std::move(fetcher); }
  // Hands the text to the offered entry of that name and to the key's handlers, and records the
  // delivery at game time `time`; false when nothing took it.
  bool deliver(const std::string& key, const std::string& text, double time = 0);
  struct Delivery {
    std::string key;
    double time;
    size_t handlers;  // how many handlers it reached, the entry's own among them
  };
  const std::vector<Delivery>& deliveries() const { return deliveries_; }

 private:
  std::map<std::string, std::vector<Handler>> handlers_;
  std::function<void()> fetcher_;
  std::vector<Delivery> deliveries_;
};

// The world's remote configuration, made on first use.
RemoteConfig& remoteConfig(engine::World& world);

}  // namespace services
