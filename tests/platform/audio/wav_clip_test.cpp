// Reading WAV files: the clips the game ships, and broken files that must be refused with a
// reason rather than played as noise.
#include "platform/audio/wav_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/assets/file_assets.h"
#include "tests/support/case_names.h"
#include "tests/support/wav_bytes.h"

namespace platform {
namespace {

using test::fmtChunk;
using test::riff;
using test::u32;

// A RIFF chunk of odd size is followed by a pad byte its size does not count. LIST holds 3 bytes,
// so the reader has to step 4 to land on "data"; a step of 3 would read the next chunk name from
// the pad byte on. The pad is added as a char, because a "\0" literal would add nothing.
TEST(WavClip, ReadsMonoSixteenBitAndSkipsOtherChunksWithTheirPadding) {
  std::string samples(8, '\x01');  // four 16-bit frames
  WavClip c = decodeWav(riff(fmtChunk(1, 1, 4, 16) + "LIST" + u32(3) + "abc" + '\0' + "data" + u32(8) + samples));
  ASSERT_TRUE(c.ok()) << c.error;
  EXPECT_EQ(c.sampleRate, 4);
  EXPECT_EQ(c.channels, 1);
  // samples counts bytes, not frames: 8 bytes at 2 per mono frame make 4 frames, which at 4 frames
  // a second last 1 second.
  EXPECT_EQ(c.samples.size(), 8u);
  EXPECT_FLOAT_EQ(c.seconds(), 1.0f);
}

TEST(WavClip, PlaysWhatIsThereWhenTheDataIsCutShort) {
  // The size says 100 bytes; 5 arrived, of which whole stereo 16-bit frames make 4.
  WavClip c = decodeWav(riff(fmtChunk(1, 2, 8000, 16) + "data" + u32(100) + "abcde"));
  ASSERT_TRUE(c.ok()) << c.error;
  EXPECT_EQ(c.samples.size(), 4u);
}

// One file to refuse; says is a part of the expected error text, so the rest of the wording may
// change freely.
struct Broken {
  const char* name;
  std::string bytes;
  const char* says;
};

class WavClipBroken : public testing::TestWithParam<Broken> {};

TEST_P(WavClipBroken, IsRefusedWithAReason) {
  WavClip c = decodeWav(GetParam().bytes);
  EXPECT_FALSE(c.ok());
  EXPECT_NE(c.error.find(GetParam().says), std::string::npos) << c.error;
  EXPECT_TRUE(c.samples.empty());
  // Has to be a plain 0 even where the rate is zero or no format was read; a division giving NaN
  // would fail here.
  EXPECT_EQ(c.seconds(), 0);
}

// NotRiff has WAVE in its right place, so only the first four bytes give it away. HugeChunkSize
// claims 0xffffffff bytes with 2 present: the step past it must not wrap round in 32 bits, but end
// the search.
INSTANTIATE_TEST_SUITE_P(
    Files, WavClipBroken,
    testing::Values(Broken{"Empty", "", "not a WAV"}, Broken{"NotRiff", "OggS0000WAVEfmt ", "not a WAV"},
                    Broken{"FloatSamples", riff(fmtChunk(3, 1, 22050, 32) + "data" + u32(0)), "not integer PCM"},
                    Broken{"SixChannels", riff(fmtChunk(1, 6, 22050, 16) + "data" + u32(0)), "channels"},
                    Broken{"TwentyFourBits", riff(fmtChunk(1, 1, 22050, 24) + "data" + u32(0)), "bits per sample"},
                    Broken{"ZeroRate", riff(fmtChunk(1, 1, 0, 16) + "data" + u32(0)), "sample rate"},
                    Broken{"DataFirst", riff("data" + u32(2) + "ab" + fmtChunk(1, 1, 22050, 16)), "before the format"},
                    Broken{"NoData", riff(fmtChunk(1, 1, 22050, 16)), "no data chunk"},
                    Broken{"ShortFormat", riff("fmt " + u32(4) + "abcd"), "cut short"},
                    Broken{"HugeChunkSize", riff("JUNK" + u32(0xffffffffu) + "xx"), "no format chunk"}),
    test::ByName());

TEST(WavClip, EveryShippedClipReadsAndLastsAsLongAsItsListSays) {
  FileAssets content(NUMBERRUN_CONTENT_DIR);
  auto list = nlohmann::json::parse(*content.readText("sounds/sounds.json"));
  // With an empty list the loop below would check nothing and still pass.
  ASSERT_FALSE(list["clips"].empty());
  for (auto& entry : list["clips"]) {
    auto bytes = content.readText("sounds/" + entry["file"].get<std::string>());
    ASSERT_TRUE(bytes) << entry["file"];
    WavClip c = decodeWav(*bytes);
    ASSERT_TRUE(c.ok()) << entry["file"] << ": " << c.error;
    EXPECT_NEAR(c.seconds(), entry["seconds"].get<double>(), 0.01) << entry["name"];
  }
}

}  // namespace
}  // namespace platform
