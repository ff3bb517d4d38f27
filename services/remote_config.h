#pragma once
// Remote configuration as game code sees it: handlers per key, called with a value's text when a
// fetch delivers it, and a fetch request. Whatever fetches (a stand-in that reads a local file)
// installs itself as the fetcher; without one a fetch never answers, as on a phone offline.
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

  // `handler` runs with the fetched text each time `key` is delivered.
  void onFetched(const std::string& key, Handler handler) { handlers_[key].push_back(std::move(handler)); }
  // Asks for the values; the answer, if any, comes on a later frame.
  void fetch() {
    if (fetcher_) fetcher_();
  }

  // ---- the fetcher's side
  void setFetcher(std::function<void()> fetcher) { fetcher_ = std::move(fetcher); }
  // Runs the key's handlers with the text, and records the delivery at game time `time`.
  void deliver(const std::string& key, const std::string& text, double time);
  struct Delivery {
    std::string key;
    double time;
    size_t handlers;  // how many handlers it reached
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
