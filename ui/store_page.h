#pragma once
// The address of the game's page in the app store, from content/store_page.json: the store's
// app-page address followed by the game's package identifier.
#include <string>

namespace engine {
class World;
}

namespace ui {

// Empty, with the problem in the console, when the file or one of its entries is missing.
std::string storePageAddress(engine::World& world);

}  // namespace ui
