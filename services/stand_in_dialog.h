#pragma once
// The dialogs the platform stand-ins put on screen (a purchase sheet, the consent form, the
// review prompt): ordinary UI objects in the keep-alive scene, so the renderer draws them and a
// scene load underneath leaves them standing until they are answered.
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace services {

struct DialogButton {
  std::string name;  // the object's name, for taps by path: "<dialog>/Panel/<name>"
  std::string label;
  std::function<void()> onClick;
};

struct DialogContent {
  std::string name;  // root object name
  std::string title;
  std::string body;
  std::vector<DialogButton> buttons;  // laid out side by side at the bottom of the panel
};

// Builds the dialog and returns its root; destroy the root to close it.
engine::GameObject* openDialog(engine::World& world, const DialogContent& content);

}  // namespace services
