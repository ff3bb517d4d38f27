/*
 * Keeps one table of numeral styles, built on the first call and handed out by reference to every
 * caller.
 */
#include "tools/glyphs/digit_styles.h"

namespace tools {

const std::vector<DigitStyle>& digitStyles() {
  static const std::vector<DigitStyle> styles{
      {"latin", "digit_", "NotoSans-Bold.ttf", '0'},
      {"arabic", "digit_arabic_", "NotoSansArabic-Bold.ttf", 0x0660},
      {"hindi", "digit_hindi_", "NotoSansDevanagari-Bold.ttf", 0x0966},
  };
  return styles;
}

}  // namespace tools
