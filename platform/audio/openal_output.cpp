/*
 * Plays sounds through OpenAL on behalf of VoiceOutput, which is handed a null device when none
 * can be opened. Clips are uploaded once into buffers kept by name, and voices are sources picked
 * by index. openVoices and addClip must therefore run before start, which needs both.
 */
#include "platform/audio/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/sound_device.h"

namespace platform {

namespace {

// OpenAL Soft and ALSA write several lines to standard error when there is no sound card; the
// game says so in one line of its own instead.
ALCdevice* openDeviceQuietly() {
  // Descriptor 2 is standard error. A duplicate is kept so it can be put back after the open, and
  // the redirection happens only if both descriptors were obtained.
  int saved = dup(2);
  int null = open("/dev/null", O_WRONLY);
  if (saved >= 0 && null >= 0) dup2(null, 2);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (saved >= 0 && null >= 0) dup2(saved, 2);
  if (null >= 0) close(null);
  if (saved >= 0) close(saved);
  return device;
}

ALenum alFormat(const WavClip& c) {
  // Anything but one channel counts as stereo, and anything but 8 bits as 16.
  if (c.channels == 1) return c.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
  return c.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

// A voice is an OpenAL source, a clip an OpenAL buffer.
class OpenAlDevice : public SoundDevice {
 public:
  // Null when the machine has no sound card.
  static std::unique_ptr<OpenAlDevice> open() {
    ALCdevice* device = openDeviceQuietly();
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    // The context can fail after the device has opened, so each is released only if it exists,
    // context first.
    if (!context || !alcMakeContextCurrent(context)) {
      if (context) alcDestroyContext(context);
      if (device) alcCloseDevice(device);
      return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
  }

  // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
  // source. The context is made non-current before it is destroyed, and the device closes last.
  ~OpenAlDevice() override {
    for (ALuint s : sources_) {
      alSourceStop(s);
      alDeleteSources(1, &s);
    }
    for (auto& b : buffers_) alDeleteBuffers(1, &b.second);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void openVoices(int count) override {
    sources_.resize(static_cast<size_t>(count));
    for (ALuint& s : sources_) alGenSources(1, &s);
  }

  void addClip(const std::string& name, const WavClip& clip) override {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the clip need not outlive this call.
    alBufferData(buffer, alFormat(clip), clip.samples.data(), static_cast<ALsizei>(clip.samples.size()),
                 clip.sampleRate);
    buffers_[name] = buffer;
  }

  void start(int voice, const std::string& clip, bool loop, float gain) override {
    ALuint s = source(voice);
    // at() throws for a name that was never added.
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffers_.at(clip)));
    alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    alSourcef(s, AL_GAIN, gain);
    alSourcePlay(s);
  }

  void stop(int voice) override {
    alSourceStop(source(voice));
    // Buffer 0 detaches the clip. The stop comes first because OpenAL rejects a buffer change on a
    // playing source.
    alSourcei(source(voice), AL_BUFFER, 0);
  }

  void setGain(int voice, float gain) override { alSourcef(source(voice), AL_GAIN, gain); }

  bool playing(int voice) const override {
    ALint state = AL_STOPPED;
    alGetSourcei(source(voice), AL_SOURCE_STATE, &state);
    // A paused voice still counts as playing, so it is not mistaken for a finished one.
    return state == AL_PLAYING || state == AL_PAUSED;
  }

  void pause(int voice, bool paused) override {
    ALint state = AL_STOPPED;
    alGetSourcei(source(voice), AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(source(voice));
    // Only a paused voice resumes; playing a stopped source would start its clip again from the
    // beginning.
    if (!paused && state == AL_PAUSED) alSourcePlay(source(voice));
  }

 private:
  OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
  ALuint source(int voice) const { return sources_[static_cast<size_t>(voice)]; }

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<ALuint> sources_;
  std::map<std::string, ALuint> buffers_;
};

}  // namespace

OpenAlOutput::OpenAlOutput(const engine::AssetSource& assets, std::function<void(const std::string&)> report,
                           std::function<bool()> silenced)
    : VoiceOutput(OpenAlDevice::open(), assets, std::move(report), std::move(silenced)) {}

}  // namespace platform
