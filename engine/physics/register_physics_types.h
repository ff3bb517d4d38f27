/*
 * Declares the physics type registration with the registry only forward-declared.
 */
#pragma once
namespace engine {
class TypeRegistry;
void registerPhysicsTypes(TypeRegistry& types);
}  // namespace engine
