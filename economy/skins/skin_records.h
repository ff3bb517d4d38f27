#pragma once
// The shop's records: one tile per skin, and one entry of the purchase draw.
#include "economy/skins/record_codec.h"
#include "engine/engine.h"

namespace economy {

struct SkinData {
  static constexpr const char* kRecordName = "skin tile";
  engine::Ref<engine::GameObject> Tick;             // check mark of the selected skin
  engine::Ref<engine::GameObject> SkinHover;        // selection highlight
  engine::Ref<engine::GameObject> QuestionMark;     // cover of a locked skin
  engine::Ref<engine::GameObject> SkinNumberimage;  // the skin's digit preview

  template <class F, class... Rs>
  static void eachField(F&& f, Rs&... rs) {
    f("Tick", rs.Tick...);
    f("SkinHover", rs.SkinHover...);
    f("QuestionMark", rs.QuestionMark...);
    f("SkinNumberimage", rs.SkinNumberimage...);
  }
};

struct HoverAnimData {
  static constexpr const char* kRecordName = "draw entry";
  engine::Ref<engine::GameObject> HoverImage;    // the highlight that hops over the tile
  int hoverValue = 0;                            // 1: leaves the draw at the next pruning
  engine::Ref<engine::GameObject> QuestionMark;  // hidden when this entry is won
  int SkinValue = 0;                             // the skin this entry unlocks

  template <class F, class... Rs>
  static void eachField(F&& f, Rs&... rs) {
    f("HoverImage", rs.HoverImage...);
    f("hoverValue", rs.hoverValue...);
    f("QuestionMark", rs.QuestionMark...);
    f("SkinValue", rs.SkinValue...);
  }
};

}  // namespace economy

namespace engine {
template <>
struct Codec<economy::SkinData> : economy::RecordCodec<economy::SkinData> {};
template <>
struct Codec<economy::HoverAnimData> : economy::RecordCodec<economy::HoverAnimData> {};
}  // namespace engine
