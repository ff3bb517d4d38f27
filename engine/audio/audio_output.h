#pragma once
// Where sound goes: a device on the desktop, a record in headless runs and tests. Sources ask
// the output for an id once and then start and stop voices by that id.
#include <map>
#include <string>
#include <vector>

#include "engine/latest_records.h"

namespace engine {

struct AudioPlay {
  int sourceId = 0;
  std::string clip;
  float volume = 1;  // 0 when the source is muted
  bool loop = false;
  bool oneShot = false;  // layered over the source's main voice instead of replacing it
  double time = 0;       // game time of the frame it started in
};

// Clip name -> length in seconds, so sources know how long a sound lasts without decoding it.
class ClipLibrary {
 public:
  static constexpr float kUnknownLength = 1.0f;
  void setLength(const std::string& clip, float seconds) { lengths_[clip] = seconds; }
  float length(const std::string& clip) const {
    auto it = lengths_.find(clip);
    return it == lengths_.end() ? kUnknownLength : it->second;
  }

 private:
  std::map<std::string, float> lengths_;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void play(const AudioPlay& request) = 0;
  // Silences every voice of the source.
  virtual void stop(int sourceId) = 0;
  // The volume of a source's playing voices changed (mute counts as volume 0).
  virtual void setVolume(int sourceId, float volume) {}
  // The app went away (true) or came back: every voice holds where it is, then goes on.
  virtual void setPaused(bool paused) {}

  ClipLibrary& clips() { return clips_; }
  const ClipLibrary& clips() const { return clips_; }
  void setClipLength(const std::string& clip, float seconds) { clips_.setLength(clip, seconds); }
  float clipLength(const std::string& clip) const { return clips_.length(clip); }
  int newSourceId() { return ++lastSourceId_; }

 private:
  ClipLibrary clips_;
  int lastSourceId_ = 0;
};

// Keeps every request in order: the output of headless runs and tests.
class RecordingAudioOutput : public AudioOutput {
 public:
  struct VolumeChange {
    int sourceId;
    float volume;
  };
  // The latest ones: a long session's record stays flat.
  LatestRecords<AudioPlay> records;
  LatestRecords<int> stops;
  LatestRecords<VolumeChange> volumeChanges;
  std::vector<bool> pauses;  // each change of the app's pause, in order

  void play(const AudioPlay& request) override { records.push_back(request); }
  void stop(int sourceId) override { stops.push_back(sourceId); }
  void setVolume(int sourceId, float volume) override { volumeChanges.push_back({sourceId, volume}); }
  void setPaused(bool paused) override { pauses.push_back(paused); }
  size_t playCount(const std::string& clip) const {
    size_t n = 0;
    for (auto& r : records) n += r.clip == clip;
    return n;
  }
};

}  // namespace engine
