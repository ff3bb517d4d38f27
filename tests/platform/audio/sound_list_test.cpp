// The clip list: usable entries are kept, each unusable one is named in one line.
#include "platform/audio/sound_list.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Five entries give three clips and three problems, because the last counts on both sides: its
// unusable "loop" is reported, yet the clip is kept with loop false.
TEST(SoundList, KeepsGoodEntriesAndReportsEachBadOneByPlace) {
  SoundList l = parseSoundList(R"({"clips": [
      {"name": "NumAdd", "file": "NumAdd.wav"},
      {"name": "music", "file": "music.wav", "loop": true},
      {"name": 5, "file": "x.wav"},
      {"name": "Escape", "file": "../../etc/passwd"},
      {"name": "Odd", "file": "odd.wav", "loop": "yes"}]})",
                               "sounds/sounds.json");
  ASSERT_EQ(l.clips.size(), 3u);
  EXPECT_EQ(l.clips[0].name, "NumAdd");
  EXPECT_FALSE(l.clips[0].loop);
  EXPECT_TRUE(l.clips[1].loop);
  EXPECT_EQ(l.clips[2].name, "Odd");
  EXPECT_FALSE(l.clips[2].loop);
  ASSERT_EQ(l.problems.size(), 3u);
  // Problems give the place in the document, not in the kept list: clips[4] there ends up as
  // l.clips[2].
  EXPECT_NE(l.problems[0].find("sounds/sounds.json: clips[2]"), std::string::npos) << l.problems[0];
  EXPECT_NE(l.problems[1].find("clips[3]: file \"../../etc/passwd\""), std::string::npos) << l.problems[1];
  EXPECT_NE(l.problems[2].find("clips[4]: \"loop\""), std::string::npos) << l.problems[2];
}

TEST(SoundList, ABrokenDocumentIsOneProblemAndNoClips) {
  for (const char* text : {"{\"clips\": [", "[]", "{\"clips\": 3}"}) {
    SoundList l = parseSoundList(text, "s.json");
    EXPECT_TRUE(l.clips.empty()) << text;
    ASSERT_EQ(l.problems.size(), 1u) << text;
    // rfind with position 0 can match only at the very start, so this checks that the problem
    // begins with the file's name.
    EXPECT_EQ(l.problems[0].rfind("s.json: ", 0), 0u) << l.problems[0];
  }
}

}  // namespace
}  // namespace platform
