/*
 * Writes and reads WAV files with a fixed 44-byte header followed directly by the samples. Both
 * directions go through a byte vector, with put and get spelling out little-endian order so the
 * host's byte order doesn't matter. The offsets in readWav mirror the order of the puts in
 * writeWav, so the two must change together.
 */
#include "tools/audio/wav.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tools {
namespace {

void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

uint32_t get(const std::vector<uint8_t>& in, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= uint32_t(in.at(at + i)) << (8 * i);
  return v;
}

}  // namespace

void writeWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
  uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, so 100 samples give 236.
  put(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, uint32_t(sampleRate), 4);
  put(out, uint32_t(sampleRate * 2), 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  put(out, dataBytes, 4);
  for (int16_t s : samples) put(out, uint16_t(s), 2);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  if (!file) throw std::runtime_error(path + ": cannot write");
}

WavInfo readWav(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot read");
  std::vector<uint8_t> in(std::istreambuf_iterator<char>(file), {});
  // The size check comes first because the comparisons and fixed offsets below need a whole
  // header.
  if (in.size() < 44 || std::memcmp(in.data(), "RIFF", 4) || std::memcmp(in.data() + 8, "WAVEfmt ", 8))
    throw std::runtime_error(path + ": not a WAV file");
  WavInfo info;
  info.channels = int(get(in, 22, 2));
  info.sampleRate = int(get(in, 24, 4));
  info.bitsPerSample = int(get(in, 34, 2));
  if (std::memcmp(in.data() + 36, "data", 4)) throw std::runtime_error(path + ": unexpected chunk after the format");
  uint32_t bytes = get(in, 40, 4);
  if (44 + size_t(bytes) > in.size()) throw std::runtime_error(path + ": data runs past the end");
  // Stepping by pairs ignores an odd last byte: bytes = 5 yields two samples.
  for (size_t i = 0; i + 1 < bytes; i += 2) info.samples.push_back(int16_t(get(in, 44 + i, 2)));
  return info;
}

}  // namespace tools
