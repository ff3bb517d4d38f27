#pragma once
// Browsers keep a page's audio suspended until the player touches, clicks or presses a key. The
// OpenAL context emscripten creates is resumed at each such gesture (a phone may suspend it
// again when the page is interrupted, so the hook stays).
namespace platform {

void resumeAudioOnGestures();

}  // namespace platform
