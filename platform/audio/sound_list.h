#pragma once
// The clips of content/sounds/sounds.json: name, file (beside the list) and whether it loops.
// Entries that cannot be used are reported and left out; the others still play.
#include <string>
#include <vector>

namespace platform {

struct SoundEntry {
  std::string name;
  std::string file;
  bool loop = false;
};

struct SoundList {
  std::vector<SoundEntry> clips;
  std::vector<std::string> problems;  // one line each, naming the list and the entry
};

// `where` names the list in messages ("sounds/sounds.json").
SoundList parseSoundList(const std::string& text, const std::string& where);

}  // namespace platform
