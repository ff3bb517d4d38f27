#pragma once
// The tags scene data may give an object: the engine's own and those the game registers (the
// tags its rules and components react to or look up). A tag outside the set is a typo in the
// data, reported at load. Until a game registers a tag, every tag passes: the engine alone
// knows no rules to check against.
#include <initializer_list>
#include <set>
#include <string>

namespace engine {

class KnownTags {
 public:
  void add(const std::string& tag) { game_.insert(tag); }
  void add(std::initializer_list<const char*> tags) {
    for (const char* t : tags) game_.insert(t);
  }
  bool checking() const { return !game_.empty(); }
  bool known(const std::string& tag) const {
    if (!checking() || game_.count(tag)) return true;
    for (const char* t : kBuiltIn)
      if (tag == t) return true;
    return false;
  }

  static constexpr const char* kBuiltIn[] = {"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                             "MainCamera", "Player",  "GameController"};

 private:
  std::set<std::string> game_;
};

}  // namespace engine
