#include "player/numeral_japanese.h"

namespace player {

namespace {

const char* const kDigits[10] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
// Ones to ten-thousands: the range admits five-digit numbers, so the fifth place is 万.
const char* const kPlaces[5] = {"", "十", "百", "千", "万"};

}  // namespace

std::string JapaneseNumericConverter::ConvertToJapaneseNumeric(int n) {
  // Read as unsigned, so every negative number is out of range too.
  unsigned value = static_cast<unsigned>(n);
  if (value > 99999u) return "Out of range";
  if (value == 0) return kDigits[0];
  std::string text;
  for (int place = 0;; ++place) {
    const unsigned d = value % 10;
    if (d != 0)
      text = std::string(kDigits[d]) + kPlaces[place] + text;
    else if (place == 1 || place == 3)
      text = kDigits[0] + text;
    if (value <= 9) return text;
    value /= 10;
  }
}

void JapaneseNumericConverter::start() {
  const std::string result = ConvertToJapaneseNumeric(1021);
  world().log().info("Japanese Numeric Equivalent: " + result);
  world().log().info("Japanese Number" + result);
}

}  // namespace player
