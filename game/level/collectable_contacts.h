#pragma once
// The contact volumes of a collectable number: its box (solid to bump into, or a trigger to
// take it) and the magnet's pick-up sphere.
namespace engine {
class GameObject;
}

namespace game {

void setContactSolid(engine::GameObject& collectable, bool solid);
bool hasPickUpSphere(const engine::GameObject& collectable);
void addPickUpSphere(engine::GameObject& collectable, float radius);
void removePickUpSphere(engine::GameObject& collectable);

}  // namespace game
