#pragma once
namespace engine {
class TypeRegistry;
}

namespace ads {
// The ad façade and the components beside it.
void registerAdsTypes(engine::TypeRegistry& types);
}  // namespace ads
