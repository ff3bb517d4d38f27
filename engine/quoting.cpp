/*
 * Turns arbitrary bytes and JSON values into short printable text. Both text functions share one
 * loop that measures a UTF-8 sequence at each position, then copies it whole or writes a single
 * byte as hex. The JSON excerpt sends strings through the quoting function and bounds containers
 * by part count and dumped length. The nesting check stands apart and keeps its own stack.
 */
#include "engine/quoting.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

void hexByte(std::string& out, unsigned char b) {
  static const char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[b >> 4];
  out += kDigits[b & 15];
}

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when it is not one.
size_t utf8Length(const std::string& s, size_t i) {
  auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = at(i);
  size_t n;
  // Allowed range of the second byte, narrowed below for lead bytes where the full range would
  // admit overlong forms (E0, F0), surrogates (ED) or values past U+10FFFF (F4).
  unsigned lo = 0x80, hi = 0xBF;
  if (b < 0x80) return 1;
  if (b >= 0xC2 && b <= 0xDF)
    n = 2;
  else if (b >= 0xE0 && b <= 0xEF) {
    n = 3;
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    n = 4;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else
    return 0;
  // A sequence cut off by the end of the text is malformed; this also keeps the reads below in
  // bounds.
  if (i + n > s.size()) return 0;
  if (at(i + 1) < lo || at(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k)
    if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
  return n;
}

void escapeInto(std::string& out, const std::string& text, bool inQuotes) {
  for (size_t i = 0; i < text.size();) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    size_t n = utf8Length(text, i);
    // Only one byte is consumed here, so good text after a bad byte survives: C3 followed by 'A'
    // becomes \xc3 and then A.
    if (n == 0 || b < 0x20 || b == 0x7F) {
      hexByte(out, b);
      ++i;
      continue;
    }
    if (inQuotes && (b == '"' || b == '\\')) out += '\\';
    out.append(text, i, n);
    i += n;
  }
}

}  // namespace

std::string escapeText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  escapeInto(out, text, false);
  return out;
}

std::string quoteText(const std::string& text) {
  std::string out = "\"";
  escapeInto(out, text, true);
  out += '"';
  return out;
}

std::string excerpt(const nlohmann::json& value) {
  constexpr size_t kLongest = 60;
  constexpr size_t kShownParts = 8;
  switch (value.type()) {
    case nlohmann::json::value_t::string: {
      const auto& s = value.get_ref<const std::string&>();
      if (s.size() <= kLongest) return quoteText(s);
      // s[cut] is the first byte dropped. If a two-byte character sits at 59 and 60, byte 60 is a
      // continuation, so the cut moves back to 59.
      size_t cut = kLongest;
      while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // whole characters
      return quoteText(s.substr(0, cut)) + "...";
    }
    case nlohmann::json::value_t::array:
    case nlohmann::json::value_t::object: {
      // A short flat array or object is shown as written; anything larger by its size alone, so
      // a hostile value is never walked deeply.
      bool flat = value.size() <= kShownParts;
      for (const auto& part : value) flat = flat && !part.is_structured();
      if (flat) {
        // The replace handler matters: the default one throws on strings that are not UTF-8.
        std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (text.size() <= kLongest) return text;
      }
      std::string count = std::to_string(value.size());
      if (value.is_array()) return "an array of " + count + (value.size() == 1 ? " value" : " values");
      return "an object of " + count + (value.size() == 1 ? " key" : " keys");
    }
    case nlohmann::json::value_t::number_float: {
      const double d = value.get<double>();
      // Handled before dump(), which would write NaN and infinities as null.
      if (std::isnan(d)) return "NaN";
      if (std::isinf(d)) return d > 0 ? "infinity" : "-infinity";
      return value.dump();
    }
    case nlohmann::json::value_t::discarded:
      return "nothing";
    default:
      return value.dump();
  }
}

bool nestsDeeperThan(const nlohmann::json& value, int limit) {
  std::vector<std::pair<const nlohmann::json*, int>> todo{{&value, 0}};
  while (!todo.empty()) {
    auto [v, depth] = todo.back();
    todo.pop_back();
    if (!v->is_structured()) continue;
    // An outermost container counts as level 1: [[1]] passes limit 2, but at limit 1 the inner
    // array has depth 1 and 2 > 1 returns true.
    if (depth + 1 > limit) return true;
    for (const auto& e : *v)
      if (e.is_structured()) todo.push_back({&e, depth + 1});
  }
  return false;
}

}  // namespace engine
