// The device profile in the shipped gameplay scene: the ad controller applies it before the ad SDK
// starts, from the holder template's authored profile or from a stored text, and a broken text or
// a missing template leaves the policy as it starts while the ads still start.
#include "ads/device_settings_manager.h"

#include "ads/ad_constants.h"
#include "ads/device_profile_outcome.h"
#include "ads/device_profile_wire.h"
#include "tests/game/flow_fixture.h"
#include "tests/support/case_names.h"

namespace {

using ads::AdConstants;

// The profile is applied while the scene loads, so a test describes the phone with device() first
// and then calls load(). What the profile decided is read afterwards from the policy, from the
// manager's published fields and from DeviceProfileOutcome. Changing the fake phone after load()
// would come too late for these checks.
struct ProfileWorld : flowtest::FlowWorld {
  // The assertion inside ends only this helper, not the calling test, which would go on with the
  // phone unchanged.
  void device(const char* os, int memoryMB, float battery = 0.9f) {
    auto* fake = dynamic_cast<engine::FakeDevice*>(&world->device());
    ASSERT_NE(fake, nullptr);
    fake->value.operatingSystem = os;
    fake->value.systemMemoryMB = memoryMB;
    fake->value.batteryLevel = battery;
  }
  // The scene with the manager's fields changed first.
  static SceneEdit managerFields(nlohmann::json fields) {
    // The fields are captured by value because the edit runs later, inside load(), when this
    // function's argument is gone.
    return [fields](nlohmann::json& doc) {
      // A merge: the named keys are replaced and the component's other authored fields stay, so a
      // test changes just what it is about.
      test::componentEntry(test::rootObject(doc, flowtest::paths::kAds), "DeviceSettingsManager").update(fields);
    };
  }
  AdConstants& policy() { return AdConstants::of(*world); }
  // Dereferenced without a check, so it may be called only once a scene with the manager has been
  // loaded.
  ads::DeviceSettingsManager& manager() { return *world->findObjectOfType<ads::DeviceSettingsManager>(); }
};

TEST_F(ProfileWorld, ALowEndPhoneGetsTheHoldersLowEndProfileBeforeTheSdkStarts) {
  device("Android OS 10 / API-29", 1536);
  load();
  EXPECT_TRUE(policy().isLowEndDevice);
  EXPECT_FALSE(policy().limitAds);
  EXPECT_FALSE(policy().showBannerAd);
  EXPECT_FALSE(policy().showInterstitialAd);
  EXPECT_TRUE(policy().showRewardedAd);
  EXPECT_FALSE(logged("applying all settings")) << "the all-devices profile is not applied after the low-end one";
  EXPECT_EQ(manager().currentAndroidDevice.os, ads::AndroidOS::Android_10);
  EXPECT_TRUE(manager().showProperity);
  EXPECT_TRUE(manager().lowEndDeviceSettings);
  EXPECT_FALSE(manager().ShowBanner);
  EXPECT_TRUE(manager()._adsSettings) << "the holder is made from its template";
  // The profile was final before the formats were set up: no banner load was ever asked for.
  EXPECT_TRUE(logged("MAX SDK Initialized"));
  EXPECT_FALSE(logged("-------- Loading Banner ad --------"));
  const auto& summary = ads::DeviceProfileOutcome::of(*world).summary;
  // An assertion, because the next line reads index 1.
  ASSERT_EQ(summary.size(), 12u);
  EXPECT_EQ(summary[1], "Is Low End: True");
  // Joined with a line break between the lines and none before the first, to match the single log
  // entry character for character.
  std::string joined;
  for (size_t i = 0; i < summary.size(); ++i) joined += (i ? "\n" : "") + summary[i];
  EXPECT_TRUE(logged(joined)) << "the summary is one console entry";
}

// The counterpart of the low-end case: with 8192 MB the phone is not classed as low-end, so the
// all-devices profile is applied and the banner is loaded.
TEST_F(ProfileWorld, ARecentPhoneGetsTheAllDevicesProfile) {
  device("Android OS 12 / API-31", 8192);
  load();
  EXPECT_FALSE(policy().isLowEndDevice);
  EXPECT_TRUE(policy().showBannerAd);
  EXPECT_TRUE(logged("========== Android OS 12 Detected ============="));
  EXPECT_EQ(logged("applied all settings"), true);
  EXPECT_TRUE(logged("-------- Loading Banner ad --------"));
}

// Both values differ from what the policy starts with, banner on and a delay of 5, so finding them
// there shows that the stored text was applied. The outcome's source names the field the profile
// came from.
TEST_F(ProfileWorld, AStoredTextWinsOverTheHolder) {
  device("Android OS 11 / API-30", 8192);
  load(managerFields({{"deviceSettingsJson", R"({"allDevicesSettings": {"banner": false, "AdDelay": 12}})"}}));
  EXPECT_FALSE(policy().showBannerAd);
  EXPECT_EQ(policy().adDelay, 12);
  EXPECT_EQ(ads::DeviceProfileOutcome::of(*world).source, "deviceSettingsJson");
}

TEST_F(ProfileWorld, AnEmptyTextUsesTheHoldersProfile) {
  device("Android OS 11 / API-30", 8192);
  load();
  EXPECT_EQ(ads::DeviceProfileOutcome::of(*world).source, "holder");
  // The text applied is the holder's profile written out, so it reads back as the holder's.
  EXPECT_EQ(manager().deviceSettingsJson, manager().DeviceSettingsText());
  // The comparison above would also hold for two empty texts; finding an entry by its enumeration
  // name shows that a real profile was written.
  EXPECT_NE(manager().deviceSettingsJson.find("\"Android_11\""), std::string::npos);
}

struct BrokenCase {
  const char* name;
  const char* text;
};
// The first text breaks off after the banner key, so a reader that applied values as it met them
// could be caught changing the banner. The second is valid JSON but a bare string, and the third
// is refused for its nesting.
const BrokenCase kBroken[] = {
    {"NotJson", "{\"allDevicesSettings\": {\"banner\": fal"},
    {"NotAnObject", "\"banner\""},
    {"TooDeep", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]"},
};
// ProfileWorld already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class BrokenProfile : public ProfileWorld, public testing::WithParamInterface<BrokenCase> {};
// The expected values are those the policy starts with: not low-end, banner on, delay 5. The one
// problem recorded carries the same prefix as the wire reader's messages, and the SDK start does
// not depend on the profile having been read.
TEST_P(BrokenProfile, ChangesNothingAndTheAdsStillStart) {
  device("Android OS 10 / API-29", 1536);  // would be low-end under any readable profile
  load(managerFields({{"deviceSettingsJson", GetParam().text}}));
  EXPECT_FALSE(policy().isLowEndDevice);
  EXPECT_TRUE(policy().showBannerAd);
  EXPECT_EQ(policy().adDelay, 5);
  EXPECT_FALSE(manager().showProperity) << "nothing is published";
  const auto& problems = ads::DeviceProfileOutcome::of(*world).problems;
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].rfind("Device_Settings: ", 0), 0u) << problems[0];
  EXPECT_TRUE(logged("MAX SDK Initialized"));
}
INSTANTIATE_TEST_SUITE_P(Cases, BrokenProfile, testing::ValuesIn(kBroken), test::ByName());

// Only the unknown Android_13 entry asks for limitAds and only the Android_10 entry for
// lowEndDevice, so the two policy flags tell which entry was used. The problem names index 0, the
// position in the text.
TEST_F(ProfileWorld, AnUnknownOSEntryIsLeftOutAndTheRestApplies) {
  device("Android OS 10 / API-29", 1536);
  load(managerFields({{"deviceSettingsJson",
                       R"({"androidSettings": [{"os": "Android_13", "deviceHardware": {"onLowMemorySettings":
                           {"limitAds": true}}}, {"os": "Android_10", "deviceHardware": {"onLowMemorySettings":
                           {"lowEndDevice": true}}}], "lowEndDeviceSettings": {"banner": false}})"}}));
  EXPECT_TRUE(policy().isLowEndDevice);
  EXPECT_FALSE(policy().limitAds);
  EXPECT_FALSE(policy().showBannerAd);
  const auto& problems = ads::DeviceProfileOutcome::of(*world).problems;
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("androidSettings[0].os"), std::string::npos) << problems[0];
}

// The null overwrites the authored template reference, so there is no holder to take a profile
// from. The load goes on, and the single problem names the field that has to be filled in.
TEST_F(ProfileWorld, WithoutTheHolderTemplateThePolicyKeepsItsValuesAndTheAdsStart) {
  device("Android OS 10 / API-29", 1536);
  load(managerFields({{"_adsSettingsPrefab", nullptr}}));
  EXPECT_FALSE(policy().isLowEndDevice);
  EXPECT_TRUE(policy().showBannerAd);
  EXPECT_TRUE(logged("MAX SDK Initialized"));
  ASSERT_EQ(ads::DeviceProfileOutcome::of(*world).problems.size(), 1u);
  EXPECT_NE(ads::DeviceProfileOutcome::of(*world).problems[0].find("_adsSettingsPrefab"), std::string::npos);
}

// SaveJson returns the text and logs it above a rule of forty equals signs; GetJsonText reads it
// back and logs the platform. The two profiles are compared through their wire forms.
TEST_F(ProfileWorld, TheAuthoringAidsWriteAndReadTheWireForm) {
  load();
  ads::DeviceSettings settings = manager()._adsSettings->deviceSettings;
  const std::string text = manager().SaveJson(settings);
  EXPECT_TRUE(logged("Json String: " + text + "\n" + std::string(40, '=')));
  ads::DeviceSettings back = manager().GetJsonText(text);
  EXPECT_EQ(ads::deviceSettingsWire(back), ads::deviceSettingsWire(settings));
  EXPECT_TRUE(logged("Device settings are: Android"));
  // The same through the operation table, as a scenario's call step reaches it.
  nlohmann::json name = manager().callOperation("GetAndroidOSName", "Android_11");
  EXPECT_EQ(name, "Android OS 11");
}

}  // namespace
