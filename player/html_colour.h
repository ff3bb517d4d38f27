#pragma once
// Colours written as HTML colour text: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a basic name.
#include <optional>
#include <string>

#include "engine/math.h"

namespace player {
std::optional<engine::Color> parseHtmlColour(const std::string& text);
}
