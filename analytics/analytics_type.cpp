/*
 * Converts the analytics kind to its name and reads it back from JSON, given as a name or a
 * number. Saving and loading both use analyticsTypeName, so the spellings exist once.
 */
#include "analytics/analytics_type.h"

#include <string>

namespace analytics {

const char* analyticsTypeName(AnalyticsType type) {
  switch (type) {
    case AnalyticsType::ENGINE:
      return "ENGINE";
    case AnalyticsType::SERVICE:
      return "SERVICE";
    case AnalyticsType::SOCIAL:
      return "SOCIAL";
    case AnalyticsType::NONE:
      return "NONE";
  }
  return "UNKNOWN";
}

}  // namespace analytics

namespace engine {

nlohmann::json Codec<analytics::AnalyticsType>::save(analytics::AnalyticsType t) {
  return analytics::analyticsTypeName(t);
}

void Codec<analytics::AnalyticsType>::load(analytics::AnalyticsType& t, const nlohmann::json& j, LoadContext& ctx) {
  // Must equal the number of enumerators, which run from 0 without gaps; a fifth kind also needs
  // the error texts below changed.
  constexpr int kKinds = 4;
  if (j.is_string()) {
    for (int i = 0; i < kKinds; ++i)
      if (j.get<std::string>() == analytics::analyticsTypeName(static_cast<analytics::AnalyticsType>(i))) {
        t = static_cast<analytics::AnalyticsType>(i);
        return;
      }
    throw FieldError("unknown analytics kind " + j.dump() + " (ENGINE, SERVICE, SOCIAL or NONE)");
  }
  int i = 0;
  Codec<int>::load(i, j, ctx);
  // Checked before the assignment: 2 gives SOCIAL, while 4 throws and leaves t unchanged.
  if (i < 0 || i >= kKinds) throw FieldError("analytics kind " + std::to_string(i) + " is not 0 to 3");
  t = static_cast<analytics::AnalyticsType>(i);
}

}  // namespace engine
