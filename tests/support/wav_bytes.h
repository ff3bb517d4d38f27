#pragma once
// WAV files built byte by byte, for the tests of the clip reader and the sound outputs.
#include <cstdint>
#include <string>

namespace test {

inline std::string u32(std::uint32_t v) {
  return {char(v & 255), char(v >> 8 & 255), char(v >> 16 & 255), char(v >> 24 & 255)};
}
inline std::string u16(std::uint16_t v) { return {char(v & 255), char(v >> 8 & 255)}; }

inline std::string fmtChunk(int format, int channels, int rate, int bits) {
  int block = channels * bits / 8;
  return "fmt " + u32(16) + u16(static_cast<std::uint16_t>(format)) + u16(static_cast<std::uint16_t>(channels)) +
         u32(static_cast<std::uint32_t>(rate)) + u32(static_cast<std::uint32_t>(rate * block)) +
         u16(static_cast<std::uint16_t>(block)) + u16(static_cast<std::uint16_t>(bits));
}
inline std::string riff(const std::string& chunks) {
  return "RIFF" + u32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

// Mono 16-bit silence at 1000 Hz, `frames` long (so 250 frames last a quarter second).
inline std::string monoWav(int frames) {
  const auto bytes = static_cast<std::uint32_t>(frames) * 2;
  return riff(fmtChunk(1, 1, 1000, 16) + "data" + u32(bytes) + std::string(bytes, '\0'));
}

}  // namespace test
