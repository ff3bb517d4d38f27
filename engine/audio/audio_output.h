#pragma once
// Placeholder until audio lands.
namespace engine {
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
};
class RecordingAudioOutput : public AudioOutput {};
}  // namespace engine
