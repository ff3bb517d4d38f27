#pragma once
// A curve of keys (time, value) read from scene data as [[t, v], ...]: straight lines between the
// keys, the first key's value before it and the last key's after it, 0 with no key at all.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/codec.h"

namespace engine {

struct CurveKey {
  float time = 0, value = 0;
  constexpr bool operator==(const CurveKey&) const = default;
};

struct AnimationCurve {
  std::vector<CurveKey> keys;  // by time
  float evaluate(float time) const;
};

template <>
struct Codec<AnimationCurve> : CodecBase<AnimationCurve> {
  static nlohmann::json save(const AnimationCurve& c);
  // Keys given out of order are sorted by time.
  static void load(AnimationCurve& c, const nlohmann::json& j, LoadContext& ctx);
};

}  // namespace engine
