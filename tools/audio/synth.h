// A tiny deterministic synthesiser for the game's sound effects and music loop: oscillators
// with pitch slides and decaying envelopes, seeded noise, mixed into a float buffer.
#pragma once
#include <cstdint>
#include <vector>

namespace tools {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square };

struct Note {
  double start = 0;     // seconds into the clip
  double length = 0.1;  // seconds; the sound is silent after it
  double from = 440;    // pitch at the start, Hz
  double to = 440;      // pitch at the end (slides exponentially)
  Wave wave = Wave::Sine;
  double volume = 0.5;
  double attack = 0.005;  // seconds of fade-in
  double decay = 8;       // exponential fall-off per second after the attack
};

class Clip {
 public:
  explicit Clip(double seconds);

  void tone(const Note& note);
  // Noise burst, low-passed with a one-pole filter (`brightness` 0..1), from a fixed seed.
  void noise(double start, double length, double volume, double decay, double brightness, uint32_t seed);
  // Scales so the loudest sample reaches `peak` of full scale.
  void normalize(double peak);

  double seconds() const { return double(samples_.size()) / kSampleRate; }
  std::vector<int16_t> pcm() const;

 private:
  std::vector<double> samples_;
};

// Pitch of a note `semitones` away from A4 (440 Hz).
double pitch(int semitones);

}  // namespace tools
