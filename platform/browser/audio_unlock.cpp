#include "platform/browser/audio_unlock.h"

#include <emscripten.h>

// The JavaScript inside EM_JS and EM_ASM is not C++: the formatter would break it ("!==").
// clang-format off
// `AL` is emscripten's OpenAL state; touchend and pointerup count as user activation where
// touchstart does not, so they are listened to as well as the events emscripten itself uses.
EM_JS(void, nr_resume_audio_on_gestures, (), {
  var resume = function() {
    if (typeof AL === "undefined" || !AL.currentCtx || !AL.currentCtx.audioCtx) return;
    var ac = AL.currentCtx.audioCtx;
    if (ac.state !== "running") ac.resume();
  };
  ["pointerup", "touchend", "mousedown", "keydown"].forEach(function(name) {
    document.addEventListener(name, resume, true);
  });
});

namespace platform {

void resumeAudioOnGestures() { nr_resume_audio_on_gestures(); }

}  // namespace platform
// clang-format on
