#pragma once
// The game's sound through OpenAL (OpenAL Soft in the window, emscripten's Web Audio based one
// in the browser): the voice output on the default OpenAL device, or silent with one line said
// when there is none.
#include <functional>
#include <string>

#include "engine/assets.h"
#include "platform/audio/voice_output.h"

namespace platform {

class OpenAlOutput : public VoiceOutput {
 public:
  OpenAlOutput(const engine::AssetSource& assets, std::function<void(const std::string&)> report,
               std::function<bool()> silenced);
};

}  // namespace platform
