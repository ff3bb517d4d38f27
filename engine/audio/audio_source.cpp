/*
 * Turns calls on a sound emitter into requests to the audio output and works out from clip lengths
 * when the sounds end. play() and playOneShot() store end times, isPlaying() compares them with
 * the unscaled clock, and update() passes on volume changes only while something sounds.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/engine.h"

namespace engine {

void AudioSource::reflect(TypeBuilder<AudioSource>& b) {
  b.field("clip", &AudioSource::clip)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume)
      .field("mute", &AudioSource::mute)
      .op("Play", &AudioSource::play)
      .op("PlayOneShot", &AudioSource::playOneShotAtFullScale)
      .op("Stop", &AudioSource::stop);
}

double AudioSource::now() const { return world().time().unscaledTime; }
float AudioSource::effectiveVolume() const { return mute ? 0.f : clamp01(volume); }

void AudioSource::ensureId() {
  // 0 means no id yet; the output counts its ids from 1.
  if (!id_) id_ = world().audio().newSourceId();
}

bool AudioSource::canPlay(const char* what) {
  if (isActiveAndEnabled()) return true;
  world().log().warning(std::string("Can not ") + what + " a disabled audio source on \"" + gameObject().path() + "\"");
  return false;
}

void AudioSource::play() {
  if (!canPlay("play")) return;
  if (clip.empty()) return;
  ensureId();
  AudioOutput& out = world().audio();
  sentVolume_ = effectiveVolume();
  out.play({id_, clip, sentVolume_, loop, false, world().time().time});
  mainPlaying_ = true;
  // Kept apart from loop, so changing that field later does not alter how the running voice is
  // judged.
  mainLooping_ = loop;
  mainEnd_ = now() + out.clipLength(clip);
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
  if (!canPlay("play one shot on")) return;
  if (clipName.empty()) return;
  ensureId();
  AudioOutput& out = world().audio();
  // The scale has no upper limit: volume 0.5 with scale 3 asks for 1.5.
  out.play({id_, clipName, effectiveVolume() * std::max(0.f, volumeScale), false, true, world().time().time});
  // A 3 second sound begun at 10 ends at 13; a 1 second one begun at 11 must not shorten that to
  // 12.
  oneShotEnd_ = std::max(oneShotEnd_, now() + out.clipLength(clipName));
}

void AudioSource::playOneShotAtFullScale(const std::string& clipName) { playOneShot(clipName, 1); }

void AudioSource::stop() {
  // Must be read before the fields are cleared, or the output would never be told to stop.
  bool wasPlaying = isPlaying();
  mainPlaying_ = false;
  oneShotEnd_ = -1;
  if (wasPlaying && id_) world().audio().stop(id_);
}

bool AudioSource::isPlaying() const {
  double t = now();
  bool main = mainPlaying_ && (mainLooping_ || t < mainEnd_);
  return main || t < oneShotEnd_;
}

void AudioSource::onEnable() {
  if (playOnAwake) play();
}

void AudioSource::update() {
  // Fields may be written directly, so a change of volume or mute is passed on here.
  if (!isPlaying()) return;
  float v = effectiveVolume();
  if (v != sentVolume_) {
    sentVolume_ = v;
    world().audio().setVolume(id_, v);
  }
}

void AudioSource::onDisable() { stop(); }
// After onDisable() this finds nothing playing and sends no second stop.
void AudioSource::onDestroy() { stop(); }

}  // namespace engine
