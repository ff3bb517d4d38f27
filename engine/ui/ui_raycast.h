#pragma once
// Finding what a tap lands on, and tapping. The topmost element under a point is the last one
// drawn: canvases by sorting order (later scene objects above on a tie), then each canvas's tree
// in order, children above parents and later siblings above earlier ones. Graphics with
// raycastTarget, buttons and sliders catch taps; the tap goes to the nearest Button from the
// caught object up, and an element with no Button above it swallows the tap.
#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/ui/rect.h"

namespace engine {

class World;
class GameObject;
class Canvas;
class Button;

// The active root canvases, the one drawn last (and hit first) first.
std::vector<Canvas*> rootCanvasesTopFirst(const World& world);

GameObject* raycastCanvas(const Canvas& canvas, Vec2 canvasPoint);
GameObject* raycastScreen(const World& world, Vec2 screenPoint);
Button* buttonAtCanvasPoint(const Canvas& canvas, Vec2 canvasPoint);
Button* buttonAtScreenPoint(const World& world, Vec2 screenPoint);

// An object's rectangle on the screen: its canvas rectangle through its root canvas's scale.
Rect screenRectOf(const GameObject& go);
// The buttons a tap can press now: each clickable Button that a tap at the centre of its screen
// rectangle reaches (not covered by a panel or another element), topmost canvas first.
std::vector<Button*> tappableButtons(const World& world);

// Clicks the Button of the object at path in the loaded scenes. Returns empty on success, else
// why nothing happened (no such object, no button, inactive, disabled, not interactable).
std::string tapObject(World& world, const std::string& path);
// Clicks what a tap at the screen point lands on; empty on success, else why not.
std::string tapScreenPoint(World& world, Vec2 screenPoint);

}  // namespace engine
