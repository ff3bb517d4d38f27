#pragma once
// PCM WAV files as the sound generator writes them (and most others): RIFF, a "fmt " chunk of
// integer PCM, 8 or 16 bits, mono or stereo, and a "data" chunk; other chunks are skipped.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct WavClip {
  int sampleRate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::vector<std::uint8_t> samples;  // interleaved, as stored (8-bit unsigned, 16-bit little-endian)
  // Empty when the file was read; else what is wrong with it.
  std::string error;
  bool ok() const { return error.empty(); }
  float seconds() const;
};

WavClip decodeWav(const std::string& bytes);

}  // namespace platform
