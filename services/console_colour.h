#pragma once
// Console lines in the rich-text colour tags the game's log readers understand.
#include <string>

namespace services {

inline std::string colorize(const std::string& text, const std::string& color, bool bold) {
  return "<color=" + color + ">" + (bold ? "<b>" : "") + text + (bold ? "</b>" : "") + "</color>";
}

}  // namespace services
