/*
 * Turns HTML colour text into a colour with parts from 0 to 1. Text starting with '#' is read as
 * hex digits, and other text is looked up in a fixed table of names. Text that fits neither gives
 * nullopt, not a partly read colour.
 */
#include "player/html_colour.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace player {

namespace {

// The name is taken by value because it is lower-cased in place; the match must then be exact, so
// "Red" is found but "red " is not.
std::optional<engine::Color> namedColour(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  static const std::pair<const char*, engine::Color> kNames[] = {
      {"red", {1, 0, 0, 1}},
      {"cyan", {0, 1, 1, 1}},
      {"blue", {0, 0, 1, 1}},
      {"darkblue", {0, 0, 0.627451f, 1}},
      {"lightblue", {0.678431f, 0.847059f, 0.901961f, 1}},
      {"purple", {0.501961f, 0, 0.501961f, 1}},
      {"yellow", {1, 1, 0, 1}},
      {"lime", {0, 1, 0, 1}},
      {"fuchsia", {1, 0, 1, 1}},
      {"white", {1, 1, 1, 1}},
      {"silver", {0.752941f, 0.752941f, 0.752941f, 1}},
      {"grey", {0.501961f, 0.501961f, 0.501961f, 1}},
      {"gray", {0.501961f, 0.501961f, 0.501961f, 1}},
      {"black", {0, 0, 0, 1}},
      {"orange", {1, 0.647059f, 0, 1}},
      {"brown", {0.647059f, 0.164706f, 0.164706f, 1}},
      {"maroon", {0.501961f, 0, 0, 1}},
      {"green", {0, 0.501961f, 0, 1}},
      {"olive", {0.501961f, 0.501961f, 0, 1}},
      {"navy", {0, 0, 0.501961f, 1}},
      {"teal", {0, 0.501961f, 0.501961f, 1}},
      {"aqua", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},
  };
  for (auto& [n, c] : kNames)
    if (name == n) return c;
  return std::nullopt;
}

// Takes either letter case and returns -1 for a character that is no hex digit.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<engine::Color> parseHtmlColour(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // Hex colours need their '#': a bare "939393" is no colour.
  if (text[0] != '#') return namedColour(text);
  std::string hex = text.substr(1);
  // Checking all digits first keeps the -1 of hexValue out of the sums below.
  for (char c : hex)
    if (hexValue(c) < 0) return std::nullopt;
  // Alpha starts at 1, so the forms with 3 or 6 digits come out opaque.
  float parts[4] = {1, 1, 1, 1};
  if (hex.size() == 3 || hex.size() == 4) {
    // Times 17 doubles the digit: '8' gives 136, the same as "88", and 'f' gives 255.
    for (size_t i = 0; i < hex.size(); ++i) parts[i] = static_cast<float>(hexValue(hex[i]) * 17) / 255.f;
  } else if (hex.size() == 6 || hex.size() == 8) {
    // Each pair makes one part: "80" is 8 * 16 + 0 = 128, about 0.502 after the division.
    for (size_t i = 0; i < hex.size() / 2; ++i)
      parts[i] = static_cast<float>(hexValue(hex[2 * i]) * 16 + hexValue(hex[2 * i + 1])) / 255.f;
  } else {
    return std::nullopt;
  }
  return engine::Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace player
