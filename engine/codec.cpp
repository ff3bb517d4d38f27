/*
 * Turns JSON values into finite numbers, short runs of floats and colours, throwing FieldError on
 * whatever does not fit. Colours in array or object form go through loadFloats, which reads each
 * part with jsonNumber, which leaves the type and finiteness checks to jsonDouble. Targets are
 * written only once the whole value is accepted.
 */
#include "engine/codec.h"

#include <algorithm>
#include <cctype>

namespace engine {

float jsonNumber(const nlohmann::json& j) {
  // Handled before jsonDouble, which refuses booleans.
  if (j.is_boolean()) return j.get<bool>() ? 1.f : 0.f;
  const double d = jsonDouble(j);
  // Narrowing a finite double beyond the float range is undefined.
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    throw FieldError(excerpt(j) + " is out of range for a float");
  return static_cast<float>(d);
}

double jsonDouble(const nlohmann::json& j) {
  if (!j.is_number()) throw FieldError("expected a number, got " + excerpt(j));
  const double d = j.get<double>();
  if (!std::isfinite(d)) throw FieldError("expected a finite number, got " + excerpt(j));
  return d;
}

namespace detail {

void throwOutOfRange(const nlohmann::json& j, const std::string& lo, const std::string& hi) {
  throw FieldError(excerpt(j) + " is out of range (" + lo + " to " + hi + ")");
}

void throwNotInteger(const nlohmann::json& j) { throw FieldError("expected an integer, got " + excerpt(j)); }

}  // namespace detail

// An array must hold minCount to n numbers, while an object may name any subset by single letters
// from names; parts not given keep their current values. n can be at most 4, the size of the
// buffer.
void loadFloats(const nlohmann::json& j, float* out, int n, const char* names, int minCount) {
  // Read into a copy first, so a refused part leaves the whole value as it was.
  float parts[4];
  std::copy(out, out + n, parts);
  if (j.is_array()) {
    if (static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > n)
      throw FieldError("expected " + std::to_string(n) + " numbers, got " + excerpt(j));
    for (size_t i = 0; i < j.size(); ++i) parts[i] = jsonNumber(j[i]);
  } else if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (int i = 0; i < n; ++i)
        if (it.key().size() == 1 && it.key()[0] == names[i]) {
          parts[i] = jsonNumber(it.value());
          known = true;
        }
      if (!known) throw FieldError("unknown part \"" + it.key() + "\"");
    }
  } else {
    throw FieldError("expected an array of numbers, got " + excerpt(j));
  }
  std::copy(parts, parts + n, out);
}

void Codec<Color>::load(Color& c, const nlohmann::json& j, LoadContext&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    // Hex digits only: stoi alone would also take signs and spaces ("#-1-1-1").
    const bool hex =
        std::all_of(s.begin(), s.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
    if ((s.size() != 6 && s.size() != 8) || !hex)
      throw FieldError("expected a colour like \"#rrggbb\", got " + excerpt(j));
    // Two hex digits give 0 to 255, scaled to 0..1: "80" becomes 128 / 255, about 0.502.
    auto part = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.f; };
    c = {part(0), part(2), part(4), s.size() == 8 ? part(6) : 1.f};
    return;
  }
  Color read = c;
  // [1, 0, 0] thus loads opaque instead of keeping the old alpha.
  read.a = 1;
  // Relies on r, g, b and a lying next to each other in that order.
  loadFloats(j, &read.r, 4, "rgba", 3);
  c = read;
}

}  // namespace engine
