// The three numeral styles the digits are made in: which font, which code points, which names.
#pragma once
#include <string>
#include <vector>

namespace tools {

struct DigitStyle {
  std::string style;       // "latin", "arabic", "hindi"
  std::string meshPrefix;  // mesh name = prefix + digit
  std::string fontFile;    // inside the Noto font folder
  int zeroCodepoint;       // the ten digits follow in order
};

const std::vector<DigitStyle>& digitStyles();

// Where Debian's fonts-noto-core puts the fonts.
inline const char* defaultFontFolder() { return "/usr/share/fonts/truetype/noto"; }

}  // namespace tools
