#pragma once
// The in-app purchase service stand-in: a store that knows a list of products, answers each
// purchase the way it is set up to (or the way the player taps its purchase sheet), re-delivers
// purchases left pending by an earlier run and restores purchases on Apple platforms. Every
// answer arrives on a later frame, as the service's callbacks would. The game manager's own
// purchase entry goes through the purchase component while one is registered.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace services {

enum class ProductType { Consumable, NonConsumable };

struct Product {
  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = true;
};

// What the purchase component hears from the store.
struct StoreListener {
  std::function<void()> initialised;
  // message empty: the short failure form
  std::function<void(const std::string& reason, const std::string& message)> initialiseFailed;
  // The answer is always "complete": no purchase stays pending. `token` names the one purchase
  // (a delivery the service repeats carries the same token).
  std::function<void(const Product&, const std::string& token)> processPurchase;
  std::function<void(const Product&, const std::string& reason)> purchaseFailed;
};

enum class PurchaseAnswer { Success, Fail, Cancel };

// The product collection and the purchase call, once the store has initialised.
struct StoreController {
  std::vector<Product> products;
  const Product* withId(const std::string& id) const;
};

struct PurchaseOutcome {
  std::string product;
  std::string result;  // "success", "fail", "cancel", "redelivered" or "restored"
  std::string reason;  // the failure reason's name, empty otherwise
  double time;
  std::string token;  // the purchase's token for a delivery, empty otherwise
};

struct PurchasePlatform {
  // ---- how the store behaves ----
  std::vector<std::string> catalogue = {"inapp.100Coins", "inapp.removeads"};  // ids the store sells
  std::vector<std::string> unavailable;                                        // known but not available for purchase
  std::string initFailure;  // empty: initialises; else a reason ("PurchasingUnavailable", ...)
  std::string initMessage;  // with initFailure: the form that carries a message
  double initSeconds = 0.5;
  PurchaseAnswer answer = PurchaseAnswer::Success;  // when the sheet is left alone
  std::string failReason = "PaymentDeclined";
  double answerSeconds = 1.5;            // how long the purchase sheet waits for a tap
  std::vector<std::string> redeliver;    // pending from an earlier run, delivered after start-up
  std::string platformName = "Android";  // "IPhonePlayer" and "OSXPlayer" can restore
  bool restoreResult = true;
  std::vector<std::string> restorable;  // delivered after a successful restore
  bool deliverTwice = false;            // every delivery reaches the game twice, as a repeating SDK's may

  // ---- what happened ----
  struct Request {
    std::string productId;
    double time;
  };
  std::vector<Request> requests;           // every purchase started
  std::vector<PurchaseOutcome> purchases;  // every answer the store gave

  // ---- the service ----
  std::shared_ptr<StoreController> controller;  // set once initialised
  std::shared_ptr<StoreController> extensions;  // the Apple extension: restores through the same store
  StoreListener listener;

  void initialise(engine::World& world, std::vector<Product> definitions, StoreListener l);
  void initiatePurchase(engine::World& world, const Product& product);
  void restoreTransactions(engine::World& world, std::function<void(bool)> done);

  // The game manager's purchase entry. With a purchase component registered it forwards there;
  // without one (a bare scene) `approve` answers at once.
  std::function<void(const std::string&, std::function<void()>)> purchaser;
  bool approve = false;
  void BuyProductID(const std::string& productId, double time, const std::function<void()>& onSuccess);

 private:
  void answerPurchase(engine::World& world, const Product& product, PurchaseAnswer a);
  void deliver(engine::World& world, const std::string& id, const char* result);
  int tokensIssued_ = 0;
};

}  // namespace services
