/*
 * Mixes voices into a zeroed buffer of doubles and turns the sum into 16-bit samples. tone and
 * noise add to what is already there, so voices may overlap and pass full scale for a while. Call
 * normalize after the last voice and before pcm, which clamps whatever is still beyond full scale.
 * Voices running past the end of the buffer are cut off there.
 */
#include "tools/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

constexpr double kPi = 3.14159265358979323846;

double oscillate(Wave wave, double phase) {
  double s = std::sin(2 * kPi * phase);
  switch (wave) {
    case Wave::Sine:
      return s;
    case Wave::Triangle:
      // The arcsine unfolds the sine into straight ramps between -1 and 1, in phase with it.
      return 2 / kPi * std::asin(s);
    case Wave::Square:
      return std::tanh(4 * s);  // rounded edges: no harsh aliasing
  }
  return s;
}

}  // namespace

double pitch(int semitones) { return 440.0 * std::pow(2.0, semitones / 12.0); }

Clip::Clip(double seconds) : samples_(size_t(std::lround(seconds * kSampleRate)), 0.0) {}

void Clip::tone(const Note& n) {
  size_t first = size_t(std::lround(n.start * kSampleRate));
  size_t count = size_t(std::lround(n.length * kSampleRate));
  double phase = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    double t = double(i) / kSampleRate, u = t / n.length;
    // Equal times give equal pitch ratios: a slide from 260 to 880 Hz passes about 478 Hz halfway.
    // Both ends must be above zero.
    double freq = n.from * std::pow(n.to / n.from, u);
    double env = t < n.attack ? t / n.attack : std::exp(-n.decay * (t - n.attack));
    // A short fade at the very end so no note stops with a click.
    double tail = std::min(1.0, (n.length - t) / 0.004);
    samples_[first + i] += n.volume * env * tail * oscillate(n.wave, phase);
    // Summing the phase step by step keeps the wave continuous while the frequency slides.
    phase += freq / kSampleRate;
    phase -= std::floor(phase);
  }
}

void Clip::noise(double start, double length, double volume, double decay, double brightness, uint32_t seed) {
  size_t first = size_t(std::lround(start * kSampleRate));
  size_t count = size_t(std::lround(length * kSampleRate));
  // This xorshift generator would stay at zero for ever if started there.
  uint32_t state = seed ? seed : 1;
  double filtered = 0;
  for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    double white = double(state) / 2147483648.0 - 1.0;
    filtered += brightness * (white - filtered);
    double t = double(i) / kSampleRate;
    double tail = std::min(1.0, (length - t) / 0.004);
    double onset = std::min(1.0, t / 0.002);
    samples_[first + i] += volume * std::exp(-decay * t) * tail * onset * filtered;
  }
}

void Clip::normalize(double peak) {
  double loudest = 0;
  for (double s : samples_) loudest = std::max(loudest, std::abs(s));
  // A silent clip has no peak to divide by.
  if (loudest <= 0) return;
  for (double& s : samples_) s *= peak / loudest;
}

std::vector<int16_t> Clip::pcm() const {
  std::vector<int16_t> out(samples_.size());
  for (size_t i = 0; i < samples_.size(); ++i)
    out[i] = int16_t(std::lround(std::clamp(samples_[i], -1.0, 1.0) * 32767));
  return out;
}

}  // namespace tools
