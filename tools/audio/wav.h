// Mono 16-bit PCM WAV files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tools {

// Throws std::runtime_error when the file cannot be written.
void writeWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

struct WavInfo {
  int channels = 0, sampleRate = 0, bitsPerSample = 0;
  std::vector<int16_t> samples;
};

// Reads the format and samples back; throws std::runtime_error when it is not such a file.
WavInfo readWav(const std::string& path);

}  // namespace tools
