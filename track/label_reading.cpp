/*
 * Turns label text into numbers in two stages: the UTF-8 bytes become code points, then a Cursor
 * walks them, skipping blanks before each token. Both readers require the whole text to be used
 * up, so a stray letter gives nullopt rather than a partial number. factorText goes the other way
 * and writes a factor as text.
 */
#include "track/label_reading.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace track {

namespace {

// One code point of UTF-8; a broken sequence reads as an unusable code point.
std::vector<char32_t> codePoints(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start a
    // sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // Keeps only the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3
    // following bytes.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// The digit's value in Latin, Arabic-Indic, Extended Arabic-Indic or Devanagari, else -1.
int digitOf(char32_t c) {
  for (char32_t zero : {U'0', U'\u0660', U'\u06F0', U'\u0966'})
    if (c >= zero && c <= zero + 9) return static_cast<int>(c - zero);
  return -1;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0'; }

struct Cursor {
  std::vector<char32_t> cp;
  size_t at = 0;
  void skipSpace() {
    while (at < cp.size() && isSpace(cp[at])) ++at;
  }
  bool done() {
    skipSpace();
    return at == cp.size();
  }
  bool take(std::u32string_view any) {
    skipSpace();
    if (at < cp.size() && any.find(cp[at]) != std::u32string_view::npos) {
      ++at;
      return true;
    }
    return false;
  }
  // Digits with at most one decimal point; `whole` allows none.
  std::optional<double> number(bool whole) {
    skipSpace();
    // scale stays 0 until a decimal point sets it to 1, then shrinks tenfold per digit: "1.5"
    // gives 1, then adds 5 * 0.1. A second point ends the number.
    double v = 0, scale = 0;
    size_t digits = 0;
    for (; at < cp.size(); ++at) {
      int d = digitOf(cp[at]);
      if (d >= 0) {
        if (scale > 0)
          v += d * (scale /= 10);
        else
          v = v * 10 + d;
        ++digits;
      } else if (!whole && scale == 0 && (cp[at] == U'.' || cp[at] == U',' || cp[at] == U'\u066B')) {
        scale = 1;
      } else {
        break;
      }
    }
    // Up to 15 digits a double holds whole numbers exactly, so the cast in readSignedLabel loses
    // nothing.
    if (digits == 0 || digits > 15) return std::nullopt;
    return v;
  }
};

constexpr std::u32string_view kTimesSigns = U"xX*\u00D7";
constexpr std::u32string_view kDivideSigns = U"/\u00F7";

}  // namespace

std::optional<SignedLabel> readSignedLabel(std::string_view text) {
  Cursor c{codePoints(text)};
  SignedLabel out;
  if (c.take(U"+"))
    out.sign = '+';
  else if (c.take(U"-\u2212"))
    out.sign = '-';
  auto v = c.number(true);
  if (!v || !c.done()) return std::nullopt;
  out.value = static_cast<long long>(*v);
  return out;
}

std::optional<double> readFactorLabel(std::string_view text) {
  Cursor c{codePoints(text)};
  bool divide = c.take(kDivideSigns);
  bool timesFirst = !divide && c.take(kTimesSigns);
  auto v = c.number(false);
  if (!v) return std::nullopt;
  // The times sign may stand on one side only: "2x" and "x2" read as 2, but "x2x" leaves a
  // character over and fails.
  if (!divide && !timesFirst) c.take(kTimesSigns);
  if (!c.done()) return std::nullopt;
  if (divide) return *v == 0 ? std::nullopt : std::optional<double>(1.0 / *v);
  return v;
}

std::string factorText(double factor) {
  char text[32];
  std::snprintf(text, sizeof text, "x%g", factor);
  return text;
}

}  // namespace track
