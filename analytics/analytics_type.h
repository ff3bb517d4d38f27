#pragma once
// How the analytics component delivers ad impression names.
#include <cstdint>

#include "engine/codec.h"

namespace analytics {

enum class AnalyticsType : std::int32_t {
  ENGINE = 0,   // the engine's own custom event "Ads_Analysis"
  SERVICE = 1,  // an event of the impression's name on the analytics service
  SOCIAL = 2,   // a social network's analytics: nothing is sent
  NONE = 3,     // nothing is sent; the console says so
};

const char* analyticsTypeName(AnalyticsType type);

// The version string the engine's custom event names its one parameter after.
inline constexpr const char* kApplicationVersion = "1.0";

}  // namespace analytics

// Scene data and scenarios name the kind ("SERVICE") or give its number.
namespace engine {
template <>
struct Codec<analytics::AnalyticsType> : CodecBase<analytics::AnalyticsType> {
  static nlohmann::json save(analytics::AnalyticsType t);
  static void load(analytics::AnalyticsType& t, const nlohmann::json& j, LoadContext& ctx);
};
}  // namespace engine
