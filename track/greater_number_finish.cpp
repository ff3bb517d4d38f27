/*
 * Picks one finish number for the level, shows it and shatters it on request. The choice made at
 * start is held as an index, and current() turns that index into an entry for the finish rules to
 * compare with and for BreakNumber to break. The codec at the end reads, writes and clones the
 * entries of the list.
 */
#include "track/greater_number_finish.h"

#include "game/manager/game_manager.h"
#include "track/destroy_mesh.h"

namespace track {

void GreaterNumberFinish::start() {
  // Without entries there is nothing to index, so this returns before the choice below reads the
  // list.
  if (AllNumbers.empty()) {
    world().log().error("GreaterNumberFinish: \"" + gameObject().path() +
                        "\" has no finish numbers (AllNumbers is empty)");
    return;
  }
  auto* gm = game::GameManager::Instance(world()).get();
  // Level 1 and finishes marked IsLowerNum take the first entry, so the order of AllNumbers
  // matters there. Elsewhere the entry is drawn at random.
  const bool first = (gm && gm->LevelNo == 1) || IsLowerNum;
  CurrentNumber = first ? 0 : world().random().range(0, static_cast<int>(AllNumbers.size()));
  if (auto& chosen = AllNumbers[static_cast<size_t>(CurrentNumber)].number) chosen->setActive(true);
}

// CurrentNumber is also a reflected field and may hold an index the list does not have. The
// negative test comes first because a cast to size_t would turn -1 into a huge number. Callers
// must handle null.
const GreaterNumberFinish::NumbersInfo* GreaterNumberFinish::current() const {
  if (CurrentNumber < 0 || static_cast<size_t>(CurrentNumber) >= AllNumbers.size()) return nullptr;
  return &AllNumbers[static_cast<size_t>(CurrentNumber)];
}

// An empty reference is passed over and a part without a DestroyMesh is logged, and in both cases
// the remaining parts still shatter.
void GreaterNumberFinish::BreakNumber() {
  const NumbersInfo* entry = current();
  if (!entry) return;
  for (auto& part : entry->allchilds) {
    if (!part) continue;
    if (auto* mesh = part->getComponent<DestroyMesh>())
      mesh->ExplodeMesh();
    else
      world().log().error("GreaterNumberFinish: the part \"" + part->path() + "\" has no DestroyMesh");
  }
}

void GreaterNumberFinish::reflect(engine::TypeBuilder<GreaterNumberFinish>& b) {
  b.field("IsLowerNum", &GreaterNumberFinish::IsLowerNum)
      .field("CurrentNumber", &GreaterNumberFinish::CurrentNumber)
      .field("AllNumbers", &GreaterNumberFinish::AllNumbers)
      .op("BreakNumber", &GreaterNumberFinish::BreakNumber);
}

}  // namespace track

namespace engine {

using Entry = track::GreaterNumberFinish::NumbersInfo;

// The keys written here must be the ones load accepts, since load throws on any other.
nlohmann::json Codec<Entry>::save(const Entry& e) {
  return {{"number", Codec<Ref<GameObject>>::save(e.number)},
          {"value", e.value},
          {"allchilds", Codec<std::vector<Ref<GameObject>>>::save(e.allchilds)}};
}

// Each key may be left out, and its field then keeps the value it had. An unknown key is an error,
// so a misspelt "valeu" is reported instead of leaving the value silently unchanged.
void Codec<Entry>::load(Entry& e, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) throw FieldError("expected {\"number\", \"value\", \"allchilds\"}, got " + j.dump());
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "number" && it.key() != "value" && it.key() != "allchilds")
      throw FieldError("unknown key \"" + it.key() + "\" in a finish number");
  if (j.contains("number")) Codec<Ref<GameObject>>::load(e.number, j["number"], ctx);
  if (j.contains("value")) Codec<float>::load(e.value, j["value"], ctx);
  if (j.contains("allchilds")) Codec<std::vector<Ref<GameObject>>>::load(e.allchilds, j["allchilds"], ctx);
}

// The references are copied through their own codecs with the clone map, while the plain float is
// just assigned. A field added to the entry needs a line here too, or clones will lack it.
void Codec<Entry>::copy(Entry& d, const Entry& s, const CloneMap& m) {
  Codec<Ref<GameObject>>::copy(d.number, s.number, m);
  d.value = s.value;
  Codec<std::vector<Ref<GameObject>>>::copy(d.allchilds, s.allchilds, m);
}

}  // namespace engine
