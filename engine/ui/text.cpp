/*
 * Converts text alignment to and from scene data, and lists what Text exposes by name.
 */
#include "engine/ui/text.h"

#include "engine/type_registry.h"

namespace engine {

namespace {
// Indexed by the enum's value, so the order must match TextAnchor: MiddleCenter is 4 in both.
const char* const kAnchorNames[] = {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                                    "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
constexpr int kAnchorCount = 9;
}  // namespace

nlohmann::json Codec<TextAnchor>::save(TextAnchor a) {
  int i = static_cast<int>(a);
  return i >= 0 && i < kAnchorCount ? nlohmann::json(kAnchorNames[i]) : nlohmann::json(i);
}

void Codec<TextAnchor>::load(TextAnchor& a, const nlohmann::json& j, LoadContext& ctx) {
  if (j.is_string()) {
    for (int i = 0; i < kAnchorCount; ++i)
      if (j.get<std::string>() == kAnchorNames[i]) {
        a = static_cast<TextAnchor>(i);
        return;
      }
    throw FieldError("unknown alignment " + j.dump());
  }
  // Read into a local and checked first, so a rejected number leaves the alignment as it was: 8
  // gives LowerRight, 9 throws.
  int i = 0;
  Codec<int>::load(i, j, ctx);
  if (i < 0 || i >= kAnchorCount) throw FieldError("unknown alignment " + j.dump());
  a = static_cast<TextAnchor>(i);
}

void Text::reflect(TypeBuilder<Text>& b) {
  // Without this call, color and raycastTarget would be missing from Text's table.
  inherit<Graphic>(b);
  b.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("alignment", &Text::alignment)
      .field("faceCamera", &Text::faceCamera)
      .op("SetText", &Text::setText)
      .dumpAs([](const Text& t) { return nlohmann::json(t.text); });
}

}  // namespace engine
