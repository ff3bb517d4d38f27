#pragma once
namespace engine {
class TypeRegistry;
}

namespace cameras {
// The camera rigs that follow the run.
void registerCameraTypes(engine::TypeRegistry& types);
}  // namespace cameras
