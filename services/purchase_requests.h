#pragma once
// Purchases as the game manager asks for them. The store stand-in records each request; a
// purchase that succeeds calls back on the main thread.
#include <functional>
#include <string>
#include <vector>

namespace services {

struct PurchasePlatform {
  struct Request {
    std::string productId;
    double time;
  };
  std::vector<Request> requests;
  bool approve = false;  // the stand-in's answer to every purchase

  void BuyProductID(const std::string& productId, double time, const std::function<void()>& onSuccess) {
    requests.push_back({productId, time});
    if (approve && onSuccess) onSuccess();
  }
};

}  // namespace services
