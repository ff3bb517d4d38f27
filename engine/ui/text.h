#pragma once
// A line or block of text. A reference to a Text reads as its string in state dumps.
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Scene data names the alignment ("MiddleCenter") or gives its number.
template <>
struct Codec<TextAnchor> : CodecBase<TextAnchor> {
  static nlohmann::json save(TextAnchor a);
  static void load(TextAnchor& a, const nlohmann::json& j, LoadContext& ctx);
};

class Text : public Graphic {
 public:
  static constexpr const char* kTypeName = "Text";

  std::string text;
  float fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // A text in the world (off any canvas) turns to the camera; false lays it in its object's own
  // x-y plane, read looking along the object's +z, as a label painted on a face.
  bool faceCamera = true;

  void setText(std::string t) { text = std::move(t); }

  static void reflect(TypeBuilder<Text>& b);
};

}  // namespace engine
