#pragma once
// Blocky figures 0-9 on a pixel grid: each row a string, '#' a filled cell. The grid is as wide
// as its rows, so a narrow "1" fills narrow bounds without stretching.
#include <string>
#include <vector>

namespace render {

// Rows from the top; empty for anything but 0..9.
const std::vector<std::string>& digitGlyph(int digit);

}  // namespace render
