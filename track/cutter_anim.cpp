/*
 * Starts the blade's travel from wherever it stands locally when the call queued by awake arrives.
 * A short blade takes a fixed 1.5 s to max_pos, a long one Time seconds to max_posLong.
 */
#include "track/cutter_anim.h"

#include "engine/tween/tween_manager.h"

namespace track {

void CutterAnim::StartAnim() {
  try {
    const engine::Vec3 end = IsLongCutter ? max_posLong : max_pos;
    const float seconds = IsLongCutter ? Time : kShortTravelSeconds;
    // Minus one repeats without end, and Yoyo retraces the path instead of jumping back to the
    // start.
    world().tweens().localMove(transform(), end, seconds).setLoops(-1, engine::LoopType::Yoyo);
  } catch (const std::exception& e) {
    world().log().error(std::string("Null Reference Exception: ") + e.what());
  }
}

void CutterAnim::reflect(engine::TypeBuilder<CutterAnim>& b) {
  b.field("max_pos", &CutterAnim::max_pos)
      .field("max_posLong", &CutterAnim::max_posLong)
      .field("IsLongCutter", &CutterAnim::IsLongCutter)
      .field("Time", &CutterAnim::Time)
      .op("StartAnim", &CutterAnim::StartAnim);
}

}  // namespace track
