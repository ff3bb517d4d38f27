// The game's sound clips by the names the scene data plays them under.
#pragma once
#include <string>
#include <vector>

#include "tools/audio/synth.h"

namespace tools {

struct NamedClip {
  std::string name;
  bool loop;
  Clip clip;
};

std::vector<NamedClip> gameClips();

}  // namespace tools
