/*
 * Checks the settings panel from three sides: pressing a switch, starting a level with settings
 * already stored, and opening and closing the panel. A switch has up to three effects that must
 * agree, namely the stored key, the visible face and the enabled state of the audio sources. The
 * level start has to derive faces and audio from the stored keys alone.
 */
#include "engine/audio/audio_source.h"
#include "tests/game/flow_fixture.h"
#include "tests/support/case_names.h"

namespace {

namespace paths = flowtest::paths;

// Names the switch passed to onClickSettingBtns and the state it must leave. The name tells the
// state being left: "SoundOn" stores 1, which turns sound off and shows the off face. An empty key
// or face means that part is not checked as changed.
struct SwitchCase {
  const char* name;
  const char* key;  // "" when nothing is stored
  int value;
  const char* shownFace;
  const char* hiddenFace;
  int audioOn;  // 1 enabled, 0 disabled, -1 unchanged
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

// "gamesounds" and "Haptics" at 1 mean off.
const SwitchCase kSwitches[] = {
    {"SoundOn", "gamesounds", 1, paths::kSoundOff, paths::kSoundOn, 0},
    {"SoundBarOff", "gamesounds", 0, paths::kSoundOn, paths::kSoundOff, 1},
    {"VFX", "", 0, paths::kVfxOff, paths::kVfxOn, -1},
    {"VFXOff", "", 0, paths::kVfxOn, paths::kVfxOff, -1},
    {"VibrationOn", "Haptics", 1, paths::kVibOff, paths::kVibOn, -1},
    {"VibrationOf", "Haptics", 0, paths::kVibOn, paths::kVibOff, -1},
    {"soundon", "", 0, "", "", -1},
    {"", "", 0, "", "", -1},
};

class SettingSwitches : public flowtest::FlowWorld, public testing::WithParamInterface<SwitchCase> {
 protected:
  // The path must name an existing object with an AudioSource, as neither lookup is checked.
  bool audioEnabled(const char* path) { return world->find(path)->getComponent<engine::AudioSource>()->enabled(); }
};

TEST_P(SettingSwitches, StoreFacesAndSounds) {
  const auto& c = GetParam();
  load();
  // Start from the opposite state so every change shows.
  for (const char* face :
       {paths::kSoundOn, paths::kSoundOff, paths::kVfxOn, paths::kVfxOff, paths::kVibOn, paths::kVibOff})
    world->find(face)->setActive(std::string(face) == c.hiddenFace);
  // Audio starts off only where the switch should turn it on. For -1 it starts on and must stay
  // on.
  bool audioBefore = c.audioOn != 1;
  // Despite its name, the method takes the wanted enabled state: true leaves the sources on.
  gm().DisAbleAllAudios(audioBefore);
  // Taken after load(), which writes keys of its own, so the comparison below sees only what the
  // click wrote.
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
  EXPECT_EQ(audioEnabled(paths::kMusic), audioNow);
  EXPECT_EQ(audioEnabled(paths::kEffects), audioNow);
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"OnClick_Setting_Btns"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingSwitches, testing::ValuesIn(kSwitches),
                         [](const testing::TestParamInfo<SwitchCase>& i) {
                           // A test name cannot be empty, so the row with the empty switch name
                           // gets a substitute.
                           return *i.param.name ? std::string(i.param.name) : std::string("EmptyName");
                         });

// The four rows combine both values of both keys. Audio follows gamesounds alone, so {0, 1} keeps
// the sound on while the vibration face shows off.
struct StoredSettingsCase {
  int gamesounds, haptics;
  bool audioOn;
  const char* soundFace;
  const char* vibrationFace;
};
void PrintTo(const StoredSettingsCase& c, std::ostream* os) {
  *os << "gamesounds " << c.gamesounds << ", Haptics " << c.haptics;
}

const StoredSettingsCase kStored[] = {
    {0, 0, true, paths::kSoundOn, paths::kVibOn},
    {1, 0, false, paths::kSoundOff, paths::kVibOn},
    {0, 1, true, paths::kSoundOn, paths::kVibOff},
    {1, 1, false, paths::kSoundOff, paths::kVibOff},
};

class StoredSettings : public flowtest::FlowWorld, public testing::WithParamInterface<StoredSettingsCase> {};

TEST_P(StoredSettings, LevelStartShowsThemWithoutWriting) {
  const auto& c = GetParam();
  // Stored before load(), because the level start is what reads them.
  store->setInt("gamesounds", c.gamesounds);
  store->setInt("Haptics", c.haptics);
  load();
  for (const char* src : {paths::kMusic, paths::kEffects})
    EXPECT_EQ(world->find(src)->getComponent<engine::AudioSource>()->enabled(), c.audioOn) << src;
  for (const char* face : {paths::kSoundOn, paths::kSoundOff})
    EXPECT_EQ(active(face), std::string(face) == c.soundFace);
  for (const char* face : {paths::kVibOn, paths::kVibOff})
    EXPECT_EQ(active(face), std::string(face) == c.vibrationFace);
  EXPECT_EQ(store->getInt("gamesounds"), c.gamesounds);
  EXPECT_EQ(store->getInt("Haptics"), c.haptics);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredSettings, testing::ValuesIn(kStored),
                         [](const testing::TestParamInfo<StoredSettingsCase>& i) {
                           return std::string(i.param.gamesounds ? "SoundOff" : "SoundOn") +
                                  (i.param.haptics ? "VibrationOff" : "VibrationOn");
                         });

using SettingsPanel = flowtest::FlowWorld;

TEST_F(SettingsPanel, OpenPausesAndBackResumes) {
  load();
  gm().OnClickSetting();
  EXPECT_TRUE(active(paths::kSettings));
  // Opening stops game time with a scale of 0, and going back must restore 1, or the game would
  // stay frozen.
  EXPECT_EQ(world->time().timeScale, 0.0);
  gm().OnClickSettingBack();
  EXPECT_FALSE(active(paths::kSettings));
  EXPECT_EQ(world->time().timeScale, 1.0);
  // Only opening sends an event; closing adds none.
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"OnClick_Setting"}));
}

}  // namespace
