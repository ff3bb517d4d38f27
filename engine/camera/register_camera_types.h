/*
 * Declares the camera registration, needing only the registry's name here.
 */
#pragma once

namespace engine {

class TypeRegistry;
void registerCameraTypes(TypeRegistry& types);

}  // namespace engine
