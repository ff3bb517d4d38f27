/*
 * Pending notifications live as one JSON list in the settings store. schedule appends to an
 * in-memory copy, read from the store on first use, and writes the whole list back; deliverDue
 * reads the store again, shows at most one due entry and writes back the rest. Both finish by
 * refreshing the cached earliest due time, which lets deliverDue return early while nothing is
 * due.
 */
#include "services/local_notifications.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/store/settings_store.h"
#include "engine/world.h"
#include "services/notification_banner.h"

namespace services {

namespace {

// These keys must match the ones pending reads, or a field comes back as its default.
nlohmann::json toJson(const LocalNotification& n) {
  return {{"title", n.title}, {"text", n.text}, {"delayMinutes", n.delayMinutes}, {"dueAt", n.dueAt}, {"data", n.data}};
}

}  // namespace

double LocalNotifications::now(engine::World& world) const { return clock ? clock() : world.time().unscaledTime; }

void LocalNotifications::noteEarliest(const std::vector<LocalNotification>& list) {
  earliestKnown_ = true;
  // An empty list leaves infinity here, so deliverDue's time test returns before it reads the
  // store.
  earliest_ = std::numeric_limits<double>::infinity();
  for (const auto& n : list) earliest_ = std::min(earliest_, n.dueAt);
}

void LocalNotifications::initialize(engine::World& world) {
  initialized = true;
  world.log().info("Local notifications ready");
}

std::vector<LocalNotification> LocalNotifications::pending(engine::World& world) const {
  std::vector<LocalNotification> out;
  const std::string raw = world.store().getString(kStoreKey, "");
  if (raw.empty()) return out;
  // With exceptions turned off, broken text gives a discarded value, which is not an array and so
  // takes the warning path below.
  const nlohmann::json doc = nlohmann::json::parse(raw, nullptr, false);
  if (!doc.is_array()) {
    world.log().warning(std::string("settings store: \"") + kStoreKey + "\" is not a list of notifications; dropped");
    return out;
  }
  for (const auto& e : doc) {
    if (!e.is_object()) continue;
    LocalNotification n;
    n.title = e.value("title", std::string());
    n.text = e.value("text", std::string());
    n.delayMinutes = e.value("delayMinutes", 0.0);
    n.dueAt = e.value("dueAt", 0.0);
    n.data = e.value("data", std::string());
    out.push_back(std::move(n));
  }
  return out;
}

void LocalNotifications::record(engine::World& world, const std::vector<LocalNotification>& list) const {
  nlohmann::json doc = nlohmann::json::array();
  for (const auto& n : list) doc.push_back(toJson(n));
  world.store().setString(kStoreKey, doc.dump());
}

void LocalNotifications::schedule(engine::World& world, const std::string& title, const std::string& text, int hours,
                                  int minutes, int seconds, const std::string&, const std::string&,
                                  const std::string& data) {
  if (!initialized) world.log().warning("Local notification scheduled before the library was initialised");
  LocalNotification n;
  n.title = title;
  n.text = text;
  // The .0 keeps the fraction: 1 hour, 30 minutes and 30 seconds give 60 + 30 + 0.5 = 90.5
  // minutes, due 5430 seconds from now.
  n.delayMinutes = hours * 60.0 + minutes + seconds / 60.0;
  n.dueAt = now(world) + (notifyNow ? 0.0 : n.delayMinutes * 60.0);
  n.data = data;
  // The flag serves one notification; the next one waits its full delay again.
  notifyNow = false;
  scheduled.push_back(n);
  if (!recordRead_) record_ = pending(world);
  recordRead_ = true;
  record_.push_back(n);
  // The cap drops from the front, so the 65th entry pushes out the one scheduled first, whatever
  // its due time.
  if (record_.size() > kMaxPending) record_.erase(record_.begin(), record_.end() - static_cast<long>(kMaxPending));
  record(world, record_);
  noteEarliest(record_);
}

void LocalNotifications::deliverDue(engine::World& world) {
  if (!earliestKnown_) noteEarliest(pending(world));
  const double t = now(world);
  // While a banner is up, due entries simply stay on the record until a later call.
  if (t < earliest_ || notificationBannerShowing(world)) return;
  std::vector<LocalNotification> list = pending(world);
  std::vector<LocalNotification> kept;
  bool delivered = false;
  for (auto& n : list) {
    if (n.dueAt <= t && !delivered) {
      // One banner at a time; the next due one follows at the next look.
      showNotificationBanner(world, n.title, n.text, kBannerSeconds);
      ++bannersShown;
      delivered = true;
    } else {
      kept.push_back(std::move(n));
    }
  }
  // The store is written only when an entry was taken off; the in-memory copy is refreshed either
  // way, so the next schedule appends to the current list.
  if (delivered) record(world, kept);
  record_ = kept;
  recordRead_ = true;
  noteEarliest(kept);
}

}  // namespace services
