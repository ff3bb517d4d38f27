/*
 * Reads two strings from a JSON asset and joins them, giving up at the first that is absent or not
 * a string.
 */
#include "ui/store_page.h"

#include <nlohmann/json.hpp>

#include "engine/world.h"

namespace ui {

namespace {
constexpr const char* kFile = "store_page.json";
}

std::string storePageAddress(engine::World& world) {
  auto raw = world.assets().readText(kFile);
  // Parsing without exceptions turns bad JSON into a discarded value, and a missing file gives
  // null; neither is an object, so both reach the error below.
  const nlohmann::json doc = raw ? nlohmann::json::parse(*raw, nullptr, false) : nlohmann::json();
  std::string parts[2];
  const char* keys[2] = {"StorePageAddress", "PackageIdentifier"};
  for (int i = 0; i < 2; ++i) {
    auto it = doc.is_object() ? doc.find(keys[i]) : doc.end();
    if (!doc.is_object() || it == doc.end() || !it->is_string()) {
      world.log().error(std::string(kFile) + ": \"" + keys[i] + "\" must be a string; the store page is not opened");
      return {};
    }
    parts[i] = it->get<std::string>();
  }
  return parts[0] + parts[1];
}

}  // namespace ui
