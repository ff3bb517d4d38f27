/*
 * Loads the listed clips once at construction, then keeps a table of who owns each device voice:
 * slot i of voices_ stands for the device's voice i. A play request passes the pause, silence and
 * clip checks, takes a slot and starts that voice. Slots come free through stop, a replacing play
 * or update, which has to run regularly because nothing else looks for clips that ran out.
 */
#include "platform/audio/voice_output.h"

#include "platform/audio/sound_list.h"

namespace platform {

namespace {
constexpr const char* kList = "sounds/sounds.json";
}  // namespace

VoiceOutput::VoiceOutput(std::unique_ptr<SoundDevice> device, const engine::AssetSource& assets,
                         std::function<void(const std::string&)> report, std::function<bool()> silenced)
    : device_(std::move(device)), report_(std::move(report)), silenced_(std::move(silenced)) {
  if (device_) {
    device_->openVoices(kVoices);
    voices_.resize(kVoices);
  } else {
    report_("no audio device: the game plays without sound");
  }
  loadClips(assets);
}

void VoiceOutput::loadClips(const engine::AssetSource& assets) {
  auto text = assets.readText(kList);
  if (!text) {
    report_(std::string(kList).append(": cannot be read; the game plays without sound"));
    return;
  }
  SoundList list = parseSoundList(*text, kList);
  for (const std::string& p : list.problems) report_(p);
  for (const SoundEntry& e : list.clips) {
    std::string path = "sounds/" + e.file;
    auto bytes = assets.readText(path);
    WavClip clip = bytes ? decodeWav(*bytes) : WavClip{};
    // A default WavClip has an empty error and so counts as ok; this text is what makes an
    // unreadable file fail the next check.
    if (!bytes) clip.error = "cannot be read";
    if (!clip.ok()) {
      report_(path + ": " + clip.error + "; clip \"" + e.name + "\" is silent");
      continue;
    }
    setClipLength(e.name, clip.seconds());
    if (!device_) continue;
    device_->addClip(e.name, clip);
    loaded_.insert(e.name);
  }
}

// Takes the lowest free slot, else cuts off the lowest-numbered one-shot. Gives -1 when every slot
// holds a main voice, and play then drops the request.
int VoiceOutput::freeVoice() {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].owner) return static_cast<int>(i);
  // All busy: a one-shot gives way, so a loop such as the music never drops out.
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].main) {
      silence(static_cast<int>(i));
      return static_cast<int>(i);
    }
  return -1;
}

void VoiceOutput::silence(int voice) {
  device_->stop(voice);
  voices_[static_cast<size_t>(voice)] = Voice{};
}

void VoiceOutput::play(const engine::AudioPlay& request) {
  if (!device_ || paused_ || (silenced_ && silenced_())) return;
  if (!loaded_.count(request.clip)) {
    if (reportedMissing_.insert(request.clip).second) report_("no sound for clip \"" + request.clip + "\"");
    return;
  }
  // Comes before freeVoice so that a source replacing its own sound can reuse that slot even when
  // all are taken.
  if (!request.oneShot)
    for (size_t i = 0; i < voices_.size(); ++i)
      if (voices_[i].owner == request.sourceId && voices_[i].main) silence(static_cast<int>(i));
  int voice = freeVoice();
  if (voice < 0) return;
  voices_[static_cast<size_t>(voice)] = Voice{request.sourceId, !request.oneShot};
  device_->start(voice, request.clip, request.loop && !request.oneShot, request.volume);
}

// Ends main voice and one-shots alike. Without a device voices_ is empty, so the loop never
// reaches the null device_.
void VoiceOutput::stop(int sourceId) {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].owner == sourceId) silence(static_cast<int>(i));
}

void VoiceOutput::setVolume(int sourceId, float volume) {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].owner == sourceId) device_->setGain(static_cast<int>(i), volume);
}

void VoiceOutput::setPaused(bool paused) {
  paused_ = paused;
  if (!device_) return;
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].owner) device_->pause(static_cast<int>(i), paused);
}

void VoiceOutput::update() {
  // Skipped while paused, so a held voice keeps its slot whatever the device says about it
  // playing.
  if (!device_ || paused_) return;
  bool off = silenced_ && silenced_();
  for (size_t i = 0; i < voices_.size(); ++i) {
    if (!voices_[i].owner) continue;
    if (off || !device_->playing(static_cast<int>(i))) silence(static_cast<int>(i));
  }
}

}  // namespace platform
