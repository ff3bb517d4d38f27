#include "engine/codec.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
constexpr size_t kDescribedChars = 60;
}  // namespace

std::string describeJson(const nlohmann::json& j) {
  // A short flat array or object is shown as it is; anything larger by its size alone, so a
  // hostile value is never walked deeply.
  constexpr size_t kShownParts = 8;
  if (j.is_structured() && j.size() <= kShownParts &&
      std::none_of(j.begin(), j.end(), [](const nlohmann::json& v) { return v.is_structured(); })) {
    const std::string text = j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() <= kDescribedChars) return text;
  }
  if (j.is_array()) return "an array of " + std::to_string(j.size()) + (j.size() == 1 ? " value" : " values");
  if (j.is_object()) return "an object of " + std::to_string(j.size()) + (j.size() == 1 ? " key" : " keys");
  if (j.is_number_float() && !std::isfinite(j.get<double>()))
    return std::isnan(j.get<double>()) ? "NaN" : (j.get<double>() > 0 ? "infinity" : "-infinity");
  if (j.is_string() && j.get_ref<const std::string&>().size() > kDescribedChars)
    return nlohmann::json(j.get_ref<const std::string&>().substr(0, kDescribedChars))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "...";
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

float jsonNumber(const nlohmann::json& j) {
  if (j.is_boolean()) return j.get<bool>() ? 1.f : 0.f;
  const double d = jsonDouble(j);
  // Narrowing a finite double beyond the float range is undefined.
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
    throw FieldError(describeJson(j) + " is out of range for a float");
  return static_cast<float>(d);
}

double jsonDouble(const nlohmann::json& j) {
  if (!j.is_number()) throw FieldError("expected a number, got " + describeJson(j));
  const double d = j.get<double>();
  if (!std::isfinite(d)) throw FieldError("expected a finite number, got " + describeJson(j));
  return d;
}

namespace detail {

void throwOutOfRange(const nlohmann::json& j, const std::string& lo, const std::string& hi) {
  throw FieldError(describeJson(j) + " is out of range (" + lo + " to " + hi + ")");
}

void throwNotInteger(const nlohmann::json& j) { throw FieldError("expected an integer, got " + describeJson(j)); }

}  // namespace detail

void loadFloats(const nlohmann::json& j, float* out, int n, const char* names, int minCount) {
  // Read into a copy first, so a refused part leaves the whole value as it was.
  float parts[4];
  std::copy(out, out + n, parts);
  if (j.is_array()) {
    if (static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > n)
      throw FieldError("expected " + std::to_string(n) + " numbers, got " + describeJson(j));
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
    throw FieldError("expected an array of numbers, got " + describeJson(j));
  }
  std::copy(parts, parts + n, out);
}

void Codec<Color>::load(Color& c, const nlohmann::json& j, LoadContext&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    // Hex digits only: stoi alone would also take signs and spaces ("#-1-1-1").
    const bool hex = std::all_of(s.begin(), s.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)); });
    if ((s.size() != 6 && s.size() != 8) || !hex)
      throw FieldError("expected a colour like \"#rrggbb\", got " + describeJson(j));
    auto part = [&](size_t i) { return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.f; };
    c = {part(0), part(2), part(4), s.size() == 8 ? part(6) : 1.f};
    return;
  }
  Color read = c;
  read.a = 1;
  loadFloats(j, &read.r, 4, "rgba", 3);
  c = read;
}

}  // namespace engine
