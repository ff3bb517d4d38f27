/*
 * Links purchase requests to the store's later answers. Awake settles which component serves the
 * run and picks the platform's product ids, which start needs to register them. A request leaves
 * its product id in the component and its success action in the world's Session; ProcessPurchase
 * compares the delivered product with both. Store callbacks hold a Ref to the component and check
 * it before use, since they may fire after it is gone.
 */
#include "ads/purchaser.h"

#include <algorithm>

#include "ads/ad_constants.h"
#include "services/service_of.h"

namespace ads {

namespace {

const char* kLoadingMenu = "InAppLoadingMenu";
// Must equal the remove-ads id in the product lists, or a delivery without a waiting action would
// not be recognised.
const char* kRemoveAdsId = "inapp.removeads";

bool applePlatform(const std::string& name) { return name == "IPhonePlayer" || name == "OSXPlayer"; }

}  // namespace

services::PurchasePlatform& Purchaser::store() { return services::serviceOf<services::PurchasePlatform>(world()); }

void Purchaser::logInitialized() {
  world().log().info(std::string("InappInitialized") + (IsInitialized(world()) ? "True" : "False"));
}

void Purchaser::awake() {
  // One purchase component per run: the store's answers must reach the one that asked.
  if (!engine::claimInstance(Instance(world()), this)) {
    world().destroy(&gameObject());
    // Stops a duplicate from going on to replace the purchaser callback of the component that
    // holds the slot.
    return;
  }
  world().dontDestroyOnLoad(gameObject());
  const bool apple = applePlatform(store().platformName);
  InAppIds_Consumable = apple ? IOSInAppIds_Consumable : AndroidInAppIds_Consumable;
  InAppIds_NonConsumable = apple ? IOSInAppIds_NonConsumable : AndroidInAppIds_NonConsumable;
  // The game manager's remove-ads entry buys through here.
  engine::Ref<Purchaser> self(this);
  store().purchaser = [self](const std::string& id, std::function<void()> onSuccess) {
    if (self) self->BuyProductID(id, std::move(onSuccess));
  };
  logInitialized();
}

void Purchaser::start() {
  // The controller belongs to the world's session, so a component started while it is still alive
  // does not register the products again.
  if (session(world()).m_StoreController.expired()) InitializePurchasing();
}

void Purchaser::onDestroy() {
  // A duplicate turned away in awake is destroyed too, and must not clear the callback of the one
  // in charge.
  if (Instance(world()).raw() == this) store().purchaser = nullptr;  // its handle already reads empty here
}

// The session holds weak pointers, so this turns false again by itself once the store's
// controllers are gone.
bool Purchaser::IsInitialized(engine::World& world) {
  const Session& s = session(world);
  return !s.m_StoreController.expired() && !s.m_StoreExtensionProvider.expired();
}

void Purchaser::InitializePurchasing() {
  if (IsInitialized(world())) return;
  std::vector<services::Product> products;
  for (const std::string& id : InAppIds_Consumable)
    products.push_back({id, id, services::ProductType::Consumable, true});
  for (const std::string& id : InAppIds_NonConsumable)
    products.push_back({id, id, services::ProductType::NonConsumable, true});

  engine::Ref<Purchaser> self(this);
  services::StoreListener listener;
  // Until this callback has filled both session pointers, BuyProductID and RestorePurchases only
  // log a failure.
  listener.initialised = [self] {
    if (!self) return;
    session(self->world()).m_StoreController = self->store().controller;
    session(self->world()).m_StoreExtensionProvider = self->store().extensions;
  };
  listener.initialiseFailed = [self](const std::string& reason, const std::string& message) {
    if (!self) return;
    if (message.empty())
      self->world().log().info("OnInitializeFailed InitializationFailureReason:" + reason);
    else
      self->world().log().info("initliazed purchased");
  };
  listener.processPurchase = [self](const services::Product& p, const std::string& token) {
    if (self) self->ProcessPurchase(p, token);
  };
  listener.purchaseFailed = [self](const services::Product& p, const std::string& reason) {
    if (!self) return;
    self->world().log().info("OnPurchaseFailed: FAIL. Product: '" + p.storeSpecificId +
                             "', PurchaseFailureReason: " + reason);
  };
  store().initialise(world(), std::move(products), std::move(listener));
}

void Purchaser::BuyProductID(std::string productId, std::function<void()> OnSuccess) {
  // The action and the id are stored before the store is asked, so an answer that arrives during
  // initiatePurchase already finds them.
  if (OnSuccess) session(world()).OnProcessSuccessful = std::move(OnSuccess);
  inAppToBuy = productId;
  if (IsInitialized(world())) {
    // The locked pointer keeps the controller alive while the product pointer obtained from it is
    // in use.
    auto controller = session(world()).m_StoreController.lock();
    const services::Product* product = controller->withId(productId);
    if (product && product->availableToPurchase) {
      world().log().info("Purchasing product asychronously: '" + product->id + "'");
      // The overlay is optional: without the prefab the purchase goes ahead uncovered. The copy is
      // kept across scene loads because the store's answer may come after one.
      if (engine::GameObject* overlay = world().prefab(kLoadingMenu)) {
        engine::GameObject* copy = world().instantiate(*overlay);
        world().dontDestroyOnLoad(*copy);
      }
      store().initiatePurchase(world(), *product);
    } else {
      world().log().info(
          "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
  } else {
    world().log().info("BuyProductID FAIL. Not initialized.");
  }
  logInitialized();
}

// Tests run in order: repeated token, product asked for last with an action, ad removal, unknown.
// With an action waiting, ad removal takes the request's path, and disableAds below is not called
// from here.
void Purchaser::ProcessPurchase(const services::Product& product, const std::string& token) {
  Session& s = session(world());
  // A purchase with an empty token cannot be told from a repeat, so it passes this test each time.
  if (!token.empty() && std::find(s.grantedTokens.begin(), s.grantedTokens.end(), token) != s.grantedTokens.end()) {
    world().log().info("ProcessPurchase: '" + product.id + "' (" + token + ") was granted already");
    return;
  }
  if (product.id == inAppToBuy && s.OnProcessSuccessful) {
    s.OnProcessSuccessful();
  } else if (product.id == kRemoveAdsId) {
    // Delivered with no success action of this launch waiting for it (the store kept it from an
    // earlier launch): the ad removal is what it bought.
    world().log().info("ProcessPurchase: '" + product.id + "' delivered without a request; ads removed");
    AdConstants::disableAds(world());
  } else {
    world().log().info("ProcessPurchase: FAIL. Unrecognized product: '" + product.id + "'");
    return;
  }
  // Recorded only after the grant. An unrecognised product has returned above without leaving its
  // token, so a later delivery of the same purchase can still be granted.
  if (!token.empty()) s.grantedTokens.push_back(token);
}

// Needs an initialised store and an Apple platform name, checked in that order.
void Purchaser::RestorePurchases() {
  if (!IsInitialized(world())) {
    world().log().info("RestorePurchases FAIL. Not initialized.");
    return;
  }
  const std::string platform = store().platformName;
  if (!applePlatform(platform)) {
    world().log().info("RestorePurchases FAIL. Not supported on this platform. Current = " + platform);
    return;
  }
  world().log().info("RestorePurchases started ...");
  engine::Ref<Purchaser> self(this);
  // The result is only logged; this callback grants nothing itself.
  store().restoreTransactions(world(), [self](bool result) {
    if (!self) return;
    self->world().log().info(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                             ". If no further messages, no purchases available to restore.");
  });
}

// BuyProduct is the purchase entry registered by name; BuyProductID, which takes a callback, is
// reached from code only.
void Purchaser::reflect(engine::TypeBuilder<Purchaser>& b) {
  b.field("AndroidInAppIds_Consumable", &Purchaser::AndroidInAppIds_Consumable)
      .field("AndroidInAppIds_NonConsumable", &Purchaser::AndroidInAppIds_NonConsumable)
      .field("IOSInAppIds_Consumable", &Purchaser::IOSInAppIds_Consumable)
      .field("IOSInAppIds_NonConsumable", &Purchaser::IOSInAppIds_NonConsumable)
      .field("InAppIds_Consumable", &Purchaser::InAppIds_Consumable)
      .field("InAppIds_NonConsumable", &Purchaser::InAppIds_NonConsumable)
      .field("inAppToBuy", &Purchaser::inAppToBuy)
      .op("BuyProduct", &Purchaser::BuyProduct)
      .op("InitializePurchasing", &Purchaser::InitializePurchasing)
      .op("RestorePurchases", &Purchaser::RestorePurchases);
}

}  // namespace ads
