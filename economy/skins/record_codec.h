#pragma once
// Scene data for small records of references and numbers (a shop tile, an entry of the draw):
// a record lists its fields once, in `eachField(f, records...)`, which calls f with a field's
// name and that field of every record given; this codec loads, saves and copies it from that.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/codec.h"
#include "engine/ref_codec.h"

namespace economy {

template <class R>
struct RecordCodec : engine::CodecBase<R> {
  template <class F>
  using CodecOf = engine::Codec<std::decay_t<F>>;

  static nlohmann::json save(const R& r) {
    nlohmann::json out = nlohmann::json::object();
    R::eachField([&](const char* name, const auto& field) { out[name] = CodecOf<decltype(field)>::save(field); }, r);
    return out;
  }
  static void load(R& r, const nlohmann::json& j, engine::LoadContext& ctx) {
    if (!j.is_object())
      throw engine::FieldError(std::string("expected a ") + R::kRecordName + " object, got " + j.dump());
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      R::eachField(
          [&](const char* name, auto& field) {
            if (it.key() != std::string_view(name)) return;
            known = true;
            CodecOf<decltype(field)>::load(field, it.value(), ctx);
          },
          r);
      if (!known) throw engine::FieldError("unknown part \"" + it.key() + "\" of a " + R::kRecordName);
    }
  }
  static void copy(R& d, const R& s, const engine::CloneMap& m) {
    R::eachField([&](const char*, auto& to, const auto& from) { CodecOf<decltype(to)>::copy(to, from, m); }, d, s);
  }
};

}  // namespace economy
