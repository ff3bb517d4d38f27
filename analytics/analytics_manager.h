/*
 * Declares a singleton component whose operations have empty bodies, so calls and bindings remain
 * valid while their arguments are dropped. The component's own state is a single flag that awake
 * sets. Its two nested enumerations type the arguments of rewarded_watch and LevelStatus, and the
 * Codec specializations at the end let those arguments arrive as JSON.
 */
#pragma once
// The older analytics interface, kept for scenes and host code that still bind to it: every
// operation returns at once and sends nothing.
#include <cstdint>
#include <string>

#include "game/scene_loading/generic_singleton.h"

namespace analytics {

class AnalyticsManager : public game::GenericSingletonClass<AnalyticsManager> {
 public:
  static constexpr const char* kTypeName = "AnalyticsManager";

  // The numbers index the name table in the .cpp and are accepted as they are in bound data. Add
  // new states at the end, since renumbering would change what existing data means.
  enum class rewardedstate : std::int32_t {
    FREE_COINS = 0,
    EXTRA_LIFE = 1,
    POWER_INCREASE = 2,
    HEALTH_INCREASE = 3,
    UNLOCK_LEVEL = 4,
    NO_VIDEO = 5,
    UNLOCK_PLAYER = 6,
    DOUBLE_COINS = 7,
  };
  // Follows the same numbering rule as rewardedstate, with its own table of five names.
  enum class levelState : std::int32_t {
    LEVEL_STARTED = 0,
    LEVEL_ENDED = 1,
    HIGH_LEVEL_STARTED = 2,
    HIGH_LEVEL_ENDED = 3,
    OTHER_MODES = 4,
  };

  bool TimeSpentAnalytics = false;  // true after creation; nothing reads it

  void awake() override;

  // Each of these is registered in reflect under its own name, so removing one also means removing
  // its entry there.
  void MoreGamesQuit() {}
  void MoreGamesCancel() {}
  void MoreGamesMore() {}
  void PrivacyPolicyConsentYes() {}
  void PrivacyPolicyConsentNo() {}
  void PrivacyPolicyDocumentReading() {}
  void HouseAdsNameEvent(std::string) {}
  void HouseAds_SpecificGameEvent_Click(std::string, std::string) {}
  void otherads(int) {}
  void adsServed(std::string) {}
  void currentVersion() {}
  void GameStartStatus() {}
  void InternetConnection(bool) {}
  void characterUnlock(int) {}
  void characterDeath(int, int) {}
  void miniEvents(std::string, std::string) {}
  void userTimeSpent() {}
  void rewarded_watch(rewardedstate, int, int) {}
  void LevelStatus(levelState, int) {}
  void rateus() {}
  void moregames() {}
  void AdsLoadStatus(std::string) {}
  void InHouseLoadStatus(std::string) {}
  void languageSelect(std::string) {}
  void inAppPurchaseAnalytics(std::string, bool) {}
  void AutoFire(std::string, bool) {}
  void MatchesWon() {}
  void MatchesLoss() {}
  void NeverAskAgainForRemoveAds() {}
  void crossPromotionAnalysis(std::string) {}
  void OnApplicationQuit() {}
  void OnApplicationPause(bool) {}

  static void reflect(engine::TypeBuilder<AnalyticsManager>& b);
};

}  // namespace analytics

// Bound calls give the enumerations by number or by name ("LEVEL_STARTED").
namespace engine {
// These specializations must be declared before any code makes the compiler instantiate Codec for
// the enumerations, so they stand beside the types.
template <>
struct Codec<analytics::AnalyticsManager::rewardedstate> : CodecBase<analytics::AnalyticsManager::rewardedstate> {
  static nlohmann::json save(analytics::AnalyticsManager::rewardedstate v);
  static void load(analytics::AnalyticsManager::rewardedstate& v, const nlohmann::json& j, LoadContext& ctx);
};
template <>
struct Codec<analytics::AnalyticsManager::levelState> : CodecBase<analytics::AnalyticsManager::levelState> {
  static nlohmann::json save(analytics::AnalyticsManager::levelState v);
  static void load(analytics::AnalyticsManager::levelState& v, const nlohmann::json& j, LoadContext& ctx);
};
}  // namespace engine
