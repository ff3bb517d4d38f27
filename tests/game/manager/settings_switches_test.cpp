#include "engine/audio/audio_source.h"
#include "tests/game/flow_fixture.h"

namespace {

struct SwitchCase {
  const char* name;
  const char* key;  // "" when nothing is stored
  int value;
  const char* shownFace;
  const char* hiddenFace;
  int audioOn;  // 1 enabled, 0 disabled, -1 unchanged
};

// "gamesounds" and "Haptics" at 1 mean off.
const SwitchCase kSwitches[] = {
    {"SoundOn", "gamesounds", 1, "UI/SoundOff", "UI/SoundOn", 0},
    {"SoundBarOff", "gamesounds", 0, "UI/SoundOn", "UI/SoundOff", 1},
    {"VFX", "", 0, "UI/VfxOff", "UI/VfxOn", -1},
    {"VFXOff", "", 0, "UI/VfxOn", "UI/VfxOff", -1},
    {"VibrationOn", "Haptics", 1, "UI/VibOff", "UI/VibOn", -1},
    {"VibrationOf", "Haptics", 0, "UI/VibOn", "UI/VibOff", -1},
    {"soundon", "", 0, "", "", -1},
    {"", "", 0, "", "", -1},
};

class SettingSwitches : public flowtest::FlowWorld, public testing::WithParamInterface<SwitchCase> {
 protected:
  bool audioEnabled(const char* path) { return world->find(path)->getComponent<engine::AudioSource>()->enabled(); }
};

TEST_P(SettingSwitches, StoreFacesAndSounds) {
  const auto& c = GetParam();
  load();
  // Start from the opposite state so every change shows.
  for (const char* face : {"UI/SoundOn", "UI/SoundOff", "UI/VfxOn", "UI/VfxOff", "UI/VibOn", "UI/VibOff"})
    world->find(face)->setActive(std::string(face) == c.hiddenFace);
  bool audioBefore = c.audioOn != 1;
  gm().DisAbleAllAudios(audioBefore);
  nlohmann::json before = store->dump();

  gm().onClickSettingBtns(c.name);

  nlohmann::json expected = before;
  if (*c.key) expected[c.key] = c.value;
  EXPECT_EQ(store->dump(), expected);
  if (*c.shownFace) {
    EXPECT_TRUE(active(c.shownFace));
    EXPECT_FALSE(active(c.hiddenFace));
  }
  bool audioNow = c.audioOn == -1 ? audioBefore : c.audioOn == 1;
  EXPECT_EQ(audioEnabled("Audio/A"), audioNow);
  EXPECT_EQ(audioEnabled("Audio/B"), audioNow);
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"OnClick_Setting_Btns"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingSwitches, testing::ValuesIn(kSwitches));

struct StoredSettingsCase {
  int gamesounds, haptics;
  bool audioOn;
  const char* soundFace;
  const char* vibrationFace;
};

const StoredSettingsCase kStored[] = {
    {0, 0, true, "UI/SoundOn", "UI/VibOn"},
    {1, 0, false, "UI/SoundOff", "UI/VibOn"},
    {0, 1, true, "UI/SoundOn", "UI/VibOff"},
    {1, 1, false, "UI/SoundOff", "UI/VibOff"},
};

class StoredSettings : public flowtest::FlowWorld, public testing::WithParamInterface<StoredSettingsCase> {};

TEST_P(StoredSettings, LevelStartShowsThemWithoutWriting) {
  const auto& c = GetParam();
  store->setInt("gamesounds", c.gamesounds);
  store->setInt("Haptics", c.haptics);
  load();
  for (const char* src : {"Audio/A", "Audio/B"})
    EXPECT_EQ(world->find(src)->getComponent<engine::AudioSource>()->enabled(), c.audioOn) << src;
  for (const char* face : {"UI/SoundOn", "UI/SoundOff"}) EXPECT_EQ(active(face), std::string(face) == c.soundFace);
  for (const char* face : {"UI/VibOn", "UI/VibOff"}) EXPECT_EQ(active(face), std::string(face) == c.vibrationFace);
  EXPECT_EQ(store->getInt("gamesounds"), c.gamesounds);
  EXPECT_EQ(store->getInt("Haptics"), c.haptics);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredSettings, testing::ValuesIn(kStored));

using SettingsPanel = flowtest::FlowWorld;

TEST_F(SettingsPanel, OpenPausesAndBackResumes) {
  load();
  gm().OnClickSetting();
  EXPECT_TRUE(active("UI/Settings"));
  EXPECT_EQ(world->time().timeScale, 0.0);
  gm().OnClickSettingBack();
  EXPECT_FALSE(active("UI/Settings"));
  EXPECT_EQ(world->time().timeScale, 1.0);
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"OnClick_Setting"}));
}

}  // namespace
