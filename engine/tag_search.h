#pragma once
// Finding live objects by their tag in the loaded scenes.
#include <string>

namespace engine {

class World;
class GameObject;

// The first active object with the tag, in creation order (active scene first), or null.
GameObject* findWithTag(const World& world, const std::string& tag);

}  // namespace engine
