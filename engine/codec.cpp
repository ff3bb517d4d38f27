#include "engine/codec.h"

namespace engine {

void loadFloats(const nlohmann::json& j, float* out, int n, const char* names, int minCount) {
  if (j.is_array()) {
    if (static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > n)
      throw FieldError("expected " + std::to_string(n) + " numbers, got " + j.dump());
    for (size_t i = 0; i < j.size(); ++i) out[i] = jsonNumber(j[i]);
    return;
  }
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (int i = 0; i < n; ++i)
        if (it.key().size() == 1 && it.key()[0] == names[i]) {
          out[i] = jsonNumber(it.value());
          known = true;
        }
      if (!known) throw FieldError("unknown part \"" + it.key() + "\"");
    }
    return;
  }
  throw FieldError("expected an array of numbers, got " + j.dump());
}

void Codec<Color>::load(Color& c, const nlohmann::json& j, LoadContext&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (!s.empty() && s[0] == '#') s = s.substr(1);
    if (s.size() != 6 && s.size() != 8) throw FieldError("expected a colour like \"#rrggbb\", got " + j.dump());
    auto part = [&](size_t i) {
      try {
        return static_cast<float>(std::stoi(s.substr(i, 2), nullptr, 16)) / 255.f;
      } catch (const std::exception&) {
        throw FieldError("expected a colour like \"#rrggbb\", got " + j.dump());
      }
    };
    c = {part(0), part(2), part(4), s.size() == 8 ? part(6) : 1.f};
    return;
  }
  c.a = 1;
  loadFloats(j, &c.r, 4, "rgba", 3);
}

}  // namespace engine
