/*
 * Adds the three component types of the analytics area to the registry it is given; a new one
 * needs its line here.
 */
#include "analytics/register_analytics_types.h"

#include "analytics/analytics_manager.h"
#include "analytics/pelmo_analysis_manager.h"
#include "analytics/pelmo_session_analytics_manager.h"
#include "engine/type_registry.h"

namespace analytics {

void registerAnalyticsTypes(engine::TypeRegistry& types) {
  types.add<PelmoAnalysisManager>();
  types.add<PelmoSessionAnalyticsManager>();
  types.add<AnalyticsManager>();
}

}  // namespace analytics
