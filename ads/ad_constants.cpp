/*
 * Keeps the ad policy's saved side in the settings store: the switches for ads, the rate menu and
 * the CP menu, and the session count. Values that last only for a launch live in the AdConstants
 * record that of() fetches from the world's services. Switching ads off, or noting a rating,
 * writes 0 and then hides the banner through the ad controller, if one is registered.
 * CanShowFirstAppOpen joins both sides, testing the saved count against the record's interval.
 */
#include "ads/ad_constants.h"

#include "ads/ad_controller.h"
#include "engine/memory/heap_stats.h"
#include "engine/world.h"
#include "game/keys/persistent_keys.h"
#include "services/console_colour.h"

namespace ads {

namespace k = game::keys;

AdConstants& AdConstants::of(engine::World& world) { return world.services().obtain<AdConstants>(); }

namespace {
void hideBanner(engine::World& world) {
  if (AdController::instance(world)) AdController::instance(world)->HideBanner();
}
}  // namespace

bool AdConstants::shouldDisplayAds(const engine::SettingsStore& store) { return k::isOn(store, k::ADS_KEY); }

void AdConstants::disableAds(engine::World& world) {
  k::write(world.store(), k::ADS_KEY, 0);  // the key flushes on write
  hideBanner(world);
}

void AdConstants::EnableAds(engine::SettingsStore& store) { k::write(store, k::ADS_KEY, 1); }

bool AdConstants::shouldDisplayRateMenu(const engine::SettingsStore& store) { return k::isOn(store, k::RATE_KEY); }

void AdConstants::userHasRatedApp(engine::World& world) {
  k::write(world.store(), k::RATE_KEY, 0);
  hideBanner(world);
}

bool AdConstants::shouldDisplayCPMenu(const engine::SettingsStore& store) { return k::isOn(store, k::CP_Menu); }

int AdConstants::getGameSession(const engine::SettingsStore& store) { return k::read(store, k::GameSession); }

void AdConstants::CountGameSession(engine::SettingsStore& store) {
  const int n = k::read(store, k::GameSession);
  // At INT32_MAX the count stays where it is, since adding one would overflow a signed int.
  k::write(store, k::GameSession, n == INT32_MAX ? n : n + 1);
}

// A divisor of 0 would divide by zero: no session qualifies then.
bool AdConstants::CanShowFirstAppOpen(engine::World& world) {
  const int every = of(world).firstAppOpenSession;
  if (every == 0) return false;
  // With the default interval of 2, sessions 2, 4 and 6 qualify, while 1, 3 and 5 do not.
  return getGameSession(world.store()) % every == 0;
}

bool AdConstants::isInternetReachable(engine::World& world) { return world.reachability().internetReachable(); }

std::string AdConstants::Colorize(const std::string& text, const std::string& color, bool bold) {
  return services::colorize(text, color, bold);
}

void AdConstants::EnableGC(engine::World& world) {
  engine::HeapStats& heap = engine::heapStats(world);
  heap.automatic = true;
  heap.collect(0);
}

}  // namespace ads
