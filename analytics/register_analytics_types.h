#pragma once
namespace engine {
class TypeRegistry;
}

namespace analytics {
// The analytics component, the session-length events and the legacy interface.
void registerAnalyticsTypes(engine::TypeRegistry& types);
}  // namespace analytics
