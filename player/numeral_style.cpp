/*
 * Converts between a numeral style, its call index and its stored keys, and writes integers in a
 * style's digits. The stored form is a set of on/off keys, so writeNumeralStyle and
 * storedNumeralStyle have to agree on which keys mean what.
 */
#include "player/numeral_style.h"

#include "game/keys/persistent_keys.h"

namespace player {

namespace k = game::keys;

NumeralStyle storedNumeralStyle(const engine::SettingsStore& store) {
  if (k::isOn(store, k::SelectArabicNum)) return NumeralStyle::Arabic;
  if (k::isOn(store, k::SelectHindiNum)) return NumeralStyle::Hindi;
  return NumeralStyle::Modern;
}

NumeralStyle numeralStyleOf(int index) {
  if (index == 0) return NumeralStyle::Modern;
  if (index == 1) return NumeralStyle::Arabic;
  return NumeralStyle::Hindi;
}

// Each case writes all three keys, so nothing of the earlier choice survives. Clearing
// SelectArabicNum matters most: it is tested first on reading, and left on it would hide a Hindi
// choice.
void writeNumeralStyle(engine::SettingsStore& store, NumeralStyle style) {
  switch (style) {
    case NumeralStyle::Modern:
      k::write(store, k::ChangeModernNum, 0);
      k::write(store, k::SelectArabicNum, 0);
      k::write(store, k::SelectHindiNum, 0);
      break;
    case NumeralStyle::Arabic:
      k::write(store, k::ChangeModernNum, 1);
      k::write(store, k::SelectArabicNum, 1);
      k::write(store, k::SelectHindiNum, 0);
      break;
    case NumeralStyle::Hindi:
      k::write(store, k::ChangeModernNum, 1);
      k::write(store, k::SelectHindiNum, 1);
      k::write(store, k::SelectArabicNum, 0);
      break;
  }
}

namespace {

// The digit's code point in the style's range of ten, as UTF-8 (two bytes for Arabic-Indic,
// three for Devanagari).
std::string styledDigit(char ascii, NumeralStyle style) {
  const unsigned d = static_cast<unsigned>(ascii - '0');
  // Digit 3 becomes U+0663 in Arabic, bytes D9 A3, and U+0969 in Hindi, bytes E0 A5 A9.
  const unsigned cp = (style == NumeralStyle::Arabic ? 0x0660u : 0x0966u) + d;
  std::string out;
  if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

}  // namespace

std::string numeralDigits(int value, NumeralStyle style) {
  const std::string decimal = std::to_string(value);
  if (style == NumeralStyle::Modern) return decimal;
  std::string out;
  // Characters other than digits pass through, so -12 in Arabic is one ASCII byte and two two-byte
  // digits.
  for (char c : decimal) out += (c >= '0' && c <= '9') ? styledDigit(c, style) : std::string(1, c);
  return out;
}

}  // namespace player
