/*
 * Walks the chunks of a RIFF file held in memory and copies out the samples of the first data
 * chunk. The format chunk has to come earlier, because its channels and bits give the frame size
 * the samples are cut to. A failure returns a fresh clip holding only the error, never a
 * half-filled one.
 */
#include "platform/audio/wav_clip.h"

namespace platform {

namespace {

// The caller makes sure four bytes exist at `at`. Going through unsigned char stops bytes from
// 0x80 up being sign-extended: 44 AC 00 00 gives 44100.
std::uint32_t le32(const std::string& b, size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(const std::string& b, size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

WavClip failed(const std::string& why) {
  WavClip c;
  c.error = why;
  return c;
}

}  // namespace

float WavClip::seconds() const {
  size_t frame = static_cast<size_t>(channels) * static_cast<size_t>(bitsPerSample / 8);
  if (!ok() || sampleRate <= 0 || frame == 0) return 0;
  // 176400 bytes of 16-bit stereo are 44100 frames of 4 bytes, one second at 44100 Hz.
  return static_cast<float>(samples.size() / frame) / static_cast<float>(sampleRate);
}

WavClip decodeWav(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
    return failed("not a WAV file (no RIFF/WAVE header)");
  WavClip clip;
  bool haveFormat = false;
  size_t at = 12;
  // Eight bytes left means the id and size can be read and `available` cannot wrap below zero.
  while (at + 8 <= bytes.size()) {
    std::string id = bytes.substr(at, 4);
    std::uint32_t size = le32(bytes, at + 4);
    size_t body = at + 8;
    size_t available = bytes.size() - body;
    if (id == "fmt ") {
      if (size < 16 || available < 16) return failed("the format chunk is cut short");
      std::uint16_t format = le16(bytes, body);
      clip.channels = le16(bytes, body + 2);
      clip.sampleRate = static_cast<int>(le32(bytes, body + 4));
      clip.bitsPerSample = le16(bytes, body + 14);
      if (format != 1) return failed("not integer PCM (format " + std::to_string(format) + ")");
      if (clip.channels != 1 && clip.channels != 2)
        return failed(std::to_string(clip.channels) + " channels (1 or 2 are played)");
      if (clip.bitsPerSample != 8 && clip.bitsPerSample != 16)
        return failed(std::to_string(clip.bitsPerSample) + " bits per sample (8 or 16 are played)");
      // A stored rate of 2^31 or more turns negative in the int cast and is refused here.
      if (clip.sampleRate <= 0 || clip.sampleRate > 384000)
        return failed("sample rate " + std::to_string(clip.sampleRate) + " out of range");
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return failed("the data chunk comes before the format chunk");
      // A writer that stopped early leaves a size larger than the file: play what is there.
      size_t take = size < available ? size : available;
      size_t frame = static_cast<size_t>(clip.channels) * static_cast<size_t>(clip.bitsPerSample / 8);
      // Keeps whole frames only: 10 bytes of 4-byte frames become 8. The format checks rule out a
      // zero frame.
      take -= take % frame;
      clip.samples.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                          bytes.begin() + static_cast<std::ptrdiff_t>(body + take));
      return clip;
    }
    if (size > available) break;
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return failed(haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace platform
