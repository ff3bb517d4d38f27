/*
 * A test store whose answers reach the game through the listener. initialise sets that listener
 * and later builds the controller; initiatePurchase opens a sheet whose button or timer leads to
 * answerPurchase. Bought, redelivered and restored products all pass through deliver, which issues
 * a token and logs the outcome before the listener hears of it.
 */
#include <algorithm>

#include "engine/engine.h"
#include "services/purchase_requests.h"
#include "services/stand_in_dialog.h"

namespace services {

namespace {

bool listed(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The store's answer names, as the purchase service spells its failure reasons.
const char* kCancelReason = "UserCancelled";

// What the purchase sheet tells the player about a product.
std::string sheetText(const std::string& id) {
  if (id == "inapp.removeads") return "Remove ads: no more banners or ads between levels\n$2.99";
  if (id == "inapp.100Coins") return "100 coins\n$0.99";
  return id;
}

}  // namespace

const Product* StoreController::withId(const std::string& id) const {
  // The pointer refers into products, so it holds only while that list is unchanged.
  for (const Product& p : products)
    if (p.id == id) return &p;
  return nullptr;
}

void PurchasePlatform::initialise(engine::World& world, std::vector<Product> definitions, StoreListener l) {
  listener = std::move(l);
  world.after(initSeconds, [this, &world, definitions] {
    if (!initFailure.empty()) {
      if (listener.initialiseFailed) listener.initialiseFailed(initFailure, initMessage);
      return;
    }
    auto store = std::make_shared<StoreController>();
    for (Product p : definitions) {
      // A definition missing from the catalogue is left out, so withId returns null for it; one
      // listed as unavailable stays, with its flag false.
      if (!listed(catalogue, p.id)) continue;  // the store does not know it
      p.storeSpecificId = p.id;
      p.availableToPurchase = !listed(unavailable, p.id);
      store->products.push_back(p);
    }
    // The controller is set before the listener is told, so the callback can already look products
    // up, as can the redeliveries after it.
    controller = store;
    extensions = store;
    if (listener.initialised) listener.initialised();
    for (const std::string& id : redeliver) deliver(world, id, "redelivered");
    // Clearing the list keeps a second initialise from delivering the same purchases again.
    redeliver.clear();
  });
}

void PurchasePlatform::deliver(engine::World& world, const std::string& id, const char* result) {
  const Product* p = controller ? controller->withId(id) : nullptr;
  // An id the controller lacks is still delivered, as a non-consumable product made up from the
  // id.
  Product product = p ? *p : Product{id, id, ProductType::NonConsumable, true};
  const std::string token = "GPA.test-" + std::to_string(++tokensIssued_);
  purchases.push_back({id, result, "", world.time().time, token});
  // With deliverTwice the listener is called twice with one token, such as "GPA.test-1", while
  // purchases gains a single entry.
  for (int i = deliverTwice ? 2 : 1; i > 0; --i)
    if (listener.processPurchase) listener.processPurchase(product, token);
}

void PurchasePlatform::initiatePurchase(engine::World& world, const Product& product) {
  requests.push_back({product.id, world.time().time});
  DialogContent content;
  content.name = "PurchaseDialog";
  content.title = "Confirm your purchase";
  content.body = sheetText(product.id) + "\n\n(test store: no money is taken)";
  // Each button answers once: the sheet goes with the first answer, taking its timer with it.
  auto sheet = std::make_shared<engine::Ref<engine::GameObject>>();
  // Builds one closure per answer; they share the sheet reference, which is filled after the
  // buttons are made.
  auto answerWith = [this, &world, product, sheet](PurchaseAnswer a) {
    return std::function<void()>([this, &world, product, sheet, a] {
      world.destroy(sheet->get());
      answerPurchase(world, product, a);
    });
  };
  content.buttons = {{"Cancel", "Cancel", answerWith(PurchaseAnswer::Cancel)},
                     {"Buy", "Buy", answerWith(PurchaseAnswer::Success)}};
  *sheet = openDialog(world, content);
  // The default answer is fixed here, as the sheet opens; changing it later affects only later
  // purchases.
  world.after(answerSeconds, answerWith(answer), sheet->get());
}

void PurchasePlatform::answerPurchase(engine::World& world, const Product& product, PurchaseAnswer a) {
  if (a == PurchaseAnswer::Success) {
    deliver(world, product.id, "success");
    return;
  }
  // failReason applies to a failure only; a cancel has its fixed reason.
  std::string reason = a == PurchaseAnswer::Cancel ? kCancelReason : failReason;
  purchases.push_back({product.id, a == PurchaseAnswer::Cancel ? "cancel" : "fail", reason, world.time().time, ""});
  if (listener.purchaseFailed) listener.purchaseFailed(product, reason);
}

void PurchasePlatform::restoreTransactions(engine::World& world, std::function<void(bool)> done) {
  world.after(initSeconds, [this, &world, done] {
    // The result is reported before any product is delivered. The restorable list is not cleared,
    // so restoring again delivers it again under new tokens.
    if (done) done(restoreResult);
    if (!restoreResult) return;
    for (const std::string& id : restorable) deliver(world, id, "restored");
  });
}

void PurchasePlatform::BuyProductID(const std::string& productId, double time, const std::function<void()>& onSuccess) {
  // A forwarded purchase is not logged here and its time goes unused.
  if (purchaser) {
    purchaser(productId, onSuccess);
    return;
  }
  requests.push_back({productId, time});
  // Without approve the request is logged and onSuccess is not called.
  if (approve && onSuccess) onSuccess();
}

}  // namespace services
