/*
 * Publishes the component's operations to scenes by name and converts its two enumerations to and
 * from JSON. Both Codec specializations go through the same pair of templates, saveNamed and
 * loadNamed, each given the name table of its enumeration. The tables are indexed by enumerator
 * value, so they and the enumerations in the header have to change together.
 */
#include "analytics/analytics_manager.h"

#include <array>

namespace analytics {

using A = AnalyticsManager;

void A::awake() {
  GenericSingletonClass<A>::awake();
  // Set on every awake, so a false value given to the field earlier does not last.
  TimeSpentAnalytics = true;
}

// The strings are the keys that bindings use. A C++ method can be renamed freely, but changing its
// string breaks whatever is bound to it.
void A::reflect(engine::TypeBuilder<A>& b) {
  b.field("TimeSpentAnalytics", &A::TimeSpentAnalytics)
      .op("MoreGamesQuit", &A::MoreGamesQuit)
      .op("MoreGamesCancel", &A::MoreGamesCancel)
      .op("MoreGamesMore", &A::MoreGamesMore)
      .op("PrivacyPolicyConsentYes", &A::PrivacyPolicyConsentYes)
      .op("PrivacyPolicyConsentNo", &A::PrivacyPolicyConsentNo)
      .op("PrivacyPolicyDocumentReading", &A::PrivacyPolicyDocumentReading)
      .op("HouseAdsNameEvent", &A::HouseAdsNameEvent)
      .op("HouseAds_SpecificGameEvent_Click", &A::HouseAds_SpecificGameEvent_Click)
      .op("otherads", &A::otherads)
      .op("adsServed", &A::adsServed)
      .op("currentVersion", &A::currentVersion)
      .op("GameStartStatus", &A::GameStartStatus)
      .op("InternetConnection", &A::InternetConnection)
      .op("characterUnlock", &A::characterUnlock)
      .op("characterDeath", &A::characterDeath)
      .op("miniEvents", &A::miniEvents)
      .op("userTimeSpent", &A::userTimeSpent)
      .op("rewarded_watch", &A::rewarded_watch)
      .op("LevelStatus", &A::LevelStatus)
      .op("rateus", &A::rateus)
      .op("moregames", &A::moregames)
      .op("AdsLoadStatus", &A::AdsLoadStatus)
      .op("InHouseLoadStatus", &A::InHouseLoadStatus)
      .op("languageSelect", &A::languageSelect)
      .op("inAppPurchaseAnalytics", &A::inAppPurchaseAnalytics)
      .op("AutoFire", &A::AutoFire)
      .op("MatchesWon", &A::MatchesWon)
      .op("MatchesLoss", &A::MatchesLoss)
      .op("NeverAskAgainForRemoveAds", &A::NeverAskAgainForRemoveAds)
      .op("crossPromotionAnalysis", &A::crossPromotionAnalysis)
      .op("OnApplicationQuit", &A::OnApplicationQuit)
      .op("OnApplicationPause", &A::OnApplicationPause);
}

}  // namespace analytics

namespace engine {

namespace {

// Position is the enumerator's number: index 3 is HEALTH_INCREASE, which is 3. A new state needs
// its name at the matching index and a larger array size.
constexpr std::array<const char*, 8> kRewardedStates = {"FREE_COINS",      "EXTRA_LIFE",   "POWER_INCREASE",
                                                        "HEALTH_INCREASE", "UNLOCK_LEVEL", "NO_VIDEO",
                                                        "UNLOCK_PLAYER",   "DOUBLE_COINS"};
constexpr std::array<const char*, 5> kLevelStates = {"LEVEL_STARTED", "LEVEL_ENDED", "HIGH_LEVEL_STARTED",
                                                     "HIGH_LEVEL_ENDED", "OTHER_MODES"};

// Accepts an exact, case-sensitive name or a number from 0 to N - 1. With the level states,
// "LEVEL_ENDED" and 1 give the same value, while 5 throws. The output is assigned only after the
// check, so a refused value leaves it as it was.
template <class E, size_t N>
void loadNamed(E& out, const nlohmann::json& j, LoadContext& ctx, const std::array<const char*, N>& names) {
  if (j.is_string()) {
    for (size_t i = 0; i < N; ++i)
      if (j.get<std::string>() == names[i]) {
        out = static_cast<E>(i);
        return;
      }
    throw FieldError("unknown value " + j.dump());
  }
  int i = 0;
  // Whatever is not a string is left to the int codec to read.
  Codec<int>::load(i, j, ctx);
  if (i < 0 || i >= static_cast<int>(N)) throw FieldError("value " + std::to_string(i) + " out of range");
  out = static_cast<E>(i);
}

template <class E, size_t N>
nlohmann::json saveNamed(E v, const std::array<const char*, N>& names) {
  // The unsigned cast lets one comparison cover both ends: -1 turns into a huge index, fails the
  // test and is saved as the plain number -1.
  const auto i = static_cast<size_t>(v);
  return i < N ? nlohmann::json(names[i]) : nlohmann::json(static_cast<int>(v));
}

}  // namespace

using analytics::AnalyticsManager;

nlohmann::json Codec<AnalyticsManager::rewardedstate>::save(AnalyticsManager::rewardedstate v) {
  return saveNamed(v, kRewardedStates);
}
void Codec<AnalyticsManager::rewardedstate>::load(AnalyticsManager::rewardedstate& v, const nlohmann::json& j,
                                                  LoadContext& ctx) {
  loadNamed(v, j, ctx, kRewardedStates);
}
nlohmann::json Codec<AnalyticsManager::levelState>::save(AnalyticsManager::levelState v) {
  return saveNamed(v, kLevelStates);
}
void Codec<AnalyticsManager::levelState>::load(AnalyticsManager::levelState& v, const nlohmann::json& j,
                                               LoadContext& ctx) {
  loadNamed(v, j, ctx, kLevelStates);
}

}  // namespace engine
