#pragma once
// In-app purchases: registers the game's products with the store when it first runs, starts a
// purchase on request behind a loading overlay, and runs the requester's success action when
// the store reports the product that was asked for last. A paid ad removal the store delivers
// without a request of this launch (left pending by an earlier one) is granted all the same: a
// paid purchase is never lost. Each purchase token is granted once, however often it arrives.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "services/purchase_requests.h"

namespace ads {

class Purchaser : public engine::Component {
 public:
  static constexpr const char* kTypeName = "Purchaser";

  static constexpr engine::InstanceSlot<Purchaser> Instance{};
  // Kept for the launch by the world: the store's controllers, set when the store has initialised
  // (they expire with the store), and the success action of the purchase started last.
  struct Session {
    std::weak_ptr<services::StoreController> m_StoreController;
    std::weak_ptr<services::StoreController> m_StoreExtensionProvider;
    std::function<void()> OnProcessSuccessful;
    std::vector<std::string> grantedTokens;  // purchases already granted in this launch
  };
  static Session& session(engine::World& world) { return world.services().obtain<Session>(); }

  std::vector<std::string> AndroidInAppIds_Consumable{"inapp.100Coins"};
  std::vector<std::string> AndroidInAppIds_NonConsumable{"inapp.removeads"};
  std::vector<std::string> IOSInAppIds_Consumable{"inapp.100Coins"};
  std::vector<std::string> IOSInAppIds_NonConsumable{"inapp.removeads"};
  std::vector<std::string> InAppIds_Consumable;
  std::vector<std::string> InAppIds_NonConsumable;
  std::string inAppToBuy;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void BuyProductID(std::string productId, std::function<void()> OnSuccess);
  static bool IsInitialized(engine::World& world);
  void InitializePurchasing();
  void RestorePurchases();

  // Scenario and button entry: a purchase without a success action of its own.
  void BuyProduct(std::string productId) { BuyProductID(std::move(productId), nullptr); }

  static void reflect(engine::TypeBuilder<Purchaser>& b);

 private:
  services::PurchasePlatform& store();
  void logInitialized();
  void ProcessPurchase(const services::Product& product, const std::string& token);
};

}  // namespace ads
