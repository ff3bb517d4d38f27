/*
 * Keeps the chosen numeral style in three integer settings and rewrites digits between the three
 * scripts. restyledDigits walks the text: digitAt recognises a digit of any style and gives its
 * value and byte length, then the digit is written back as ASCII or through styledDigit. Since
 * input in any style is accepted, text that was already restyled can be converted again.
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

void writeNumeralStyle(engine::SettingsStore& store, NumeralStyle style) {
  // Each case writes both selection keys, so an earlier choice cannot linger. After Arabic,
  // choosing Hindi must clear SelectArabicNum, which storedNumeralStyle tests first.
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
  // For '5', Arabic gives 0x0665, encoded as D9 A5, and Hindi gives 0x096B, encoded as E0 A5 AB.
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

std::string numeralDigits(int value, NumeralStyle style) { return restyledDigits(std::to_string(value), style); }

namespace {

// The digit's value when `text` holds a digit of one of the three styles at `i`, with its length
// in bytes; -1 otherwise.
int digitAt(const std::string& text, size_t i, size_t& length) {
  // Plain char may be signed, and a negative value would never equal 0xD9 or 0xE0.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  if (byte(i) >= '0' && byte(i) <= '9') {
    length = 1;
    return byte(i) - '0';
  }
  // U+0660..U+0669 are D9 A0..D9 A9; U+0966..U+096F are E0 A5 A6..E0 A5 AF.
  if (byte(i) == 0xD9 && i + 1 < text.size() && byte(i + 1) >= 0xA0 && byte(i + 1) <= 0xA9) {
    length = 2;
    return byte(i + 1) - 0xA0;
  }
  if (byte(i) == 0xE0 && i + 2 < text.size() && byte(i + 1) == 0xA5 && byte(i + 2) >= 0xA6 && byte(i + 2) <= 0xAF) {
    length = 3;
    return byte(i + 2) - 0xA6;
  }
  return -1;
}

}  // namespace

std::string restyledDigits(const std::string& text, NumeralStyle style) {
  std::string out;
  // Three bytes is the longest digit, so even ASCII digits turned into Devanagari fit without
  // regrowing.
  out.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size();) {
    size_t length = 0;
    const int d = digitAt(text, i, length);
    if (d < 0) {
      // Copying single bytes keeps other UTF-8 characters whole, because their continuation bytes
      // never look like the start of a digit.
      out += text[i++];
      continue;
    }
    const char ascii = static_cast<char>('0' + d);
    if (style == NumeralStyle::Modern)
      out += ascii;
    else
      out += styledDigit(ascii, style);
    // Advances by the length of the digit read, which can differ from the length written.
    i += length;
  }
  return out;
}

}  // namespace player
