#pragma once
// The store's review flow stand-in: a request that succeeds or fails with an error code, then a
// review prompt on screen that closes when tapped or after a while. Each launch is also recorded
// in ReviewPlatform.requests.
#include <functional>
#include <string>

namespace engine {
class World;
}

namespace services {

struct ReviewFlow {
  std::string requestError;  // empty: the request succeeds; else its error code
  double promptSeconds = 3.0;
  int requestsMade = 0;
  int promptsShown = 0;

  // done(error code or empty)
  void requestReviewFlow(engine::World& world, std::function<void(const std::string& error)> done);
  void launchReviewFlow(engine::World& world, std::function<void()> done);
};

}  // namespace services
