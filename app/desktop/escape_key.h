#pragma once
// Escape as a desktop player expects: it opens the settings panel, as the menu's settings button
// does, and a second Escape closes it again, as its Back button does.
#include <string>

namespace engine {
class World;
}

namespace desktop {

// Opens or closes the settings panel of the loaded scene; empty when it did, else why not.
std::string pressEscape(engine::World& world);

}  // namespace desktop
