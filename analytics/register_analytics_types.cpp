/*
 * Makes the analytics component known to the engine's type registry.
 */
#include "analytics/register_analytics_types.h"

#include "analytics/pelmo_analysis_manager.h"
#include "engine/type_registry.h"

namespace analytics {

void registerAnalyticsTypes(engine::TypeRegistry& types) { types.add<PelmoAnalysisManager>(); }

}  // namespace analytics
