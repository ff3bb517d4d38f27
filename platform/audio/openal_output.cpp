/*
 * Plays the game's clips through OpenAL with a fixed pool of voices. The constructor opens the
 * device, creates the voices and loads the listed clips into buffers; play then claims a voice,
 * and update gives it back once its sound has ended. An owner of 0 marks a free voice, so a source
 * id must not be 0, and main tells a source's own sound from its one-shots. update has to run
 * regularly, or finished sounds keep their voices.
 */
#include "platform/audio/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include "platform/audio/sound_list.h"
#include "platform/audio/wav_clip.h"

namespace platform {

namespace {

constexpr const char* kList = "sounds/sounds.json";

// OpenAL Soft and ALSA write several lines to standard error when there is no sound card; the
// game says so in one line of its own instead.
ALCdevice* openDeviceQuietly() {
  // Descriptor 2 is standard error for the whole process, so other threads' messages are lost as
  // well while the device opens. If either descriptor cannot be had, the device is still opened,
  // with its messages visible.
  int saved = dup(2);
  int null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, 2);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (saved >= 0 && null >= 0) dup2(saved, 2);
  if (null >= 0) close(null);
  if (saved >= 0) close(saved);
  return device;
}

ALenum alFormat(const platform::WavClip& c) {
  // Anything but one channel counts as stereo and anything but 8 bits as 16, so the clip must
  // already be in one of these four layouts.
  if (c.channels == 1) return c.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
  return c.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

}  // namespace

OpenAlOutput::OpenAlOutput(const engine::AssetSource& assets, std::function<void(const std::string&)> report,
                           std::function<bool()> silenced)
    : report_(std::move(report)), silenced_(std::move(silenced)) {
  ALCdevice* device = openDeviceQuietly();
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  // A failure can leave a device alone or a device with a context. Each is released here, and
  // context_ is left unset, which the other methods read as no sound.
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
    report_("no audio device: the game plays without sound");
  } else {
    device_ = device;
    context_ = context;
    voices_.resize(kVoices);
    for (Voice& v : voices_) alGenSources(1, &v.source);
  }
  loadClips(assets);
}

OpenAlOutput::~OpenAlOutput() {
  if (!context_) return;
  // Sources go before buffers because OpenAL refuses to delete a buffer that is still attached to
  // a source. Both need the current context, so that is released and destroyed after them, and the
  // device last.
  for (Voice& v : voices_) {
    alSourceStop(v.source);
    alDeleteSources(1, &v.source);
  }
  for (auto& b : buffers_) alDeleteBuffers(1, &b.second);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void OpenAlOutput::loadClips(const engine::AssetSource& assets) {
  auto text = assets.readText(kList);
  if (!text) {
    report_(std::string(kList) + ": cannot be read; the game plays without sound");
    return;
  }
  platform::SoundList list = platform::parseSoundList(*text, kList);
  for (const std::string& p : list.problems) report_(p);
  for (const platform::SoundEntry& e : list.clips) {
    std::string path = "sounds/" + e.file;
    auto bytes = assets.readText(path);
    platform::WavClip clip = bytes ? platform::decodeWav(*bytes) : platform::WavClip{};
    if (!bytes) clip.error = "cannot be read";
    if (!clip.ok()) {
      report_(path + ": " + clip.error + "; clip \"" + e.name + "\" is silent");
      continue;
    }
    // The length is recorded before the context check, so clips have their durations even on a
    // machine without a sound card.
    setClipLength(e.name, clip.seconds());
    if (!context_) continue;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the decoded clip may go at the end of this pass.
    alBufferData(buffer, alFormat(clip), clip.samples.data(), static_cast<ALsizei>(clip.samples.size()),
                 clip.sampleRate);
    buffers_[e.name] = buffer;
  }
}

OpenAlOutput::Voice* OpenAlOutput::freeVoice() {
  for (Voice& v : voices_) {
    if (!v.owner) return &v;
  }
  // All busy: a one-shot gives way, so a loop such as the music never drops out.
  for (Voice& v : voices_)
    if (!v.main) {
      silence(v);
      return &v;
    }
  // Every voice holds a main sound, and play then drops the new request.
  return nullptr;
}

void OpenAlOutput::silence(Voice& v) {
  alSourceStop(v.source);
  // The stop has to come first, since OpenAL rejects a change of buffer on a playing source.
  alSourcei(v.source, AL_BUFFER, 0);
  v.owner = 0;
  v.main = false;
}

void OpenAlOutput::play(const engine::AudioPlay& request) {
  // A request made while silenced is dropped, not kept for later.
  if (!context_ || (silenced_ && silenced_())) return;
  auto buffer = buffers_.find(request.clip);
  if (buffer == buffers_.end()) {
    // The lookup adds a false entry for a new name, so each missing clip is reported once however
    // often it is asked for.
    if (!reportedMissing_[request.clip]) report_("no sound for clip \"" + request.clip + "\"");
    reportedMissing_[request.clip] = true;
    return;
  }
  // A new main sound replaces the one its source was playing, while that source's one-shots play
  // on.
  if (!request.oneShot)
    for (Voice& v : voices_)
      if (v.owner == request.sourceId && v.main) silence(v);
  Voice* v = freeVoice();
  if (!v) return;
  v->owner = request.sourceId;
  v->main = !request.oneShot;
  alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer->second));
  // A one-shot does not loop even if asked to, as it would then hold its voice until stopped or
  // displaced.
  alSourcei(v->source, AL_LOOPING, request.loop && !request.oneShot ? AL_TRUE : AL_FALSE);
  alSourcef(v->source, AL_GAIN, request.volume);
  alSourcePlay(v->source);
}

void OpenAlOutput::stop(int sourceId) {
  // Ends the source's one-shots along with its main sound.
  for (Voice& v : voices_)
    if (v.owner == sourceId) silence(v);
}

void OpenAlOutput::setVolume(int sourceId, float volume) {
  for (Voice& v : voices_)
    if (v.owner == sourceId) alSourcef(v.source, AL_GAIN, volume);
}

void OpenAlOutput::update() {
  if (!context_) return;
  bool off = silenced_ && silenced_();
  for (Voice& v : voices_) {
    if (!v.owner) continue;
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    // Silencing frees the voices, so a loop cut off here does not resume by itself when sound is
    // allowed again; it needs a new play.
    if (off || state != AL_PLAYING) silence(v);
  }
}

}  // namespace platform
