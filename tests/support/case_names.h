#pragma once
// Readable, stable names for the cases of table tests, so `ctest -R` and CI history can follow a
// case: `ShowAd/InterstitialAdsRemoved`, never `/3` or the bytes of the case.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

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

// A case of a table: a struct with a printable `name`.
template <class Case>
concept NamedCase = std::is_class_v<Case> && !std::is_const_v<Case> && requires(const Case& c, std::ostream& os) {
  os << c.name;
};

namespace print_detail {
void PrintTo();  // hides every PrintTo but the ones found beside the case itself
template <class Case>
concept HasOwnPrintTo = requires(const Case& c, std::ostream* os) {
  PrintTo(c, os);
};
}  // namespace print_detail

// Names each case of a table after its `name` field, or after itself when the table is of text.
struct ByName {
  template <class Case>
  std::string operator()(const testing::TestParamInfo<Case>& info) const {
    if constexpr (NamedCase<Case>)
      return caseName(info.param.name);
    else
      return caseName(info.param);
  }
};

}  // namespace test

// A named case prints as its name, so test lists and failure lines read "GetParam() = root moved"
// rather than the case's bytes; a case with a PrintTo of its own keeps it. GoogleTest finds a
// PrintTo only beside the case, which for table cases is each test file's own namespace; its
// printer is the one hook all of them share. A case printed in several files must see this header
// in each of them.
namespace testing::internal {
template <class Case>
requires(test::NamedCase<Case> && !test::print_detail::HasOwnPrintTo<Case>) class UniversalPrinter<Case> {
 public:
  static void Print(const Case& c, std::ostream* os) {
    if constexpr (std::is_pointer_v<std::decay_t<decltype(c.name)>>) {
      if (!c.name) {
        *os << "(unnamed)";
        return;
      }
    }
    *os << c.name;
  }
};
}  // namespace testing::internal
