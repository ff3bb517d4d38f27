#pragma once
namespace engine {
class TypeRegistry;
}

namespace ads {
// Purchases, placements, audio ads, cross-promotion, rating dialogs, consent and app-open ads,
// with the platform stand-ins' own components.
void registerAppOpenAndPurchaseTypes(engine::TypeRegistry& types);
}  // namespace ads
