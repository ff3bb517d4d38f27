#pragma once
namespace engine {
class TypeRegistry;
}

namespace analytics {
// The analytics component.
void registerAnalyticsTypes(engine::TypeRegistry& types);
}  // namespace analytics
