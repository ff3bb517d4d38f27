#pragma once
// Readable, stable names for the cases of table tests, so `ctest -R` and CI history can follow a
// case: `ShowAd/InterstitialAdsRemoved`, never `/3` or the bytes of the case.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace test {

// "pinned to the top-right corner" -> "PinnedToTheTopRightCorner"; a minus sign before a digit
// reads "Minus", a decimal point "_"; every other character that gtest does not take goes.
inline std::string caseName(std::string_view text) {
  std::string out;
  bool wordStart = true;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool digitNext = i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (std::isalnum(c)) {
      out += wordStart ? static_cast<char>(std::toupper(c)) : static_cast<char>(c);
      wordStart = false;
    } else if (c == '-' && digitNext && (out.empty() || !std::isdigit(static_cast<unsigned char>(out.back())))) {
      out += "Minus";
      wordStart = false;
    } else if (c == '.' && digitNext && !out.empty() && std::isdigit(static_cast<unsigned char>(out.back()))) {
      out += '_';
    } else {
      wordStart = true;
    }
  }
  return out.empty() ? "Unnamed" : out;
}

// A number as case names show it: 0.25 -> "0_25", -3 -> "Minus3".
inline std::string numberText(double value) {
  std::ostringstream s;
  s << value;
  return caseName(s.str());
}

// Names each case of a table after its `name` field.
struct ByName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    return caseName(info.param.name);
  }
};

}  // namespace test
