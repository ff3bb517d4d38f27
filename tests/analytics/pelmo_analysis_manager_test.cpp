// The analytics component: the service start-up, the three ways ad impressions are delivered, the
// revenue event, the stored ad values and the remote entries of the device profile.
#include <gtest/gtest.h>

#include "analytics/ad_impression_names.h"
#include "engine/ui/ui_event.h"
#include "services/remote_config.h"
#include "tests/analytics/analytics_world.h"
#include "tests/support/case_names.h"

namespace {

using analytics::AnalyticsType;
using analytics::PelmoAnalysisManager;
using analyticstest::AnalyticsWorld;
using services::AdType;
using services::BannerAdTypes;

using StartUp = AnalyticsWorld;

// Zero frames are asked for, so the component exists but has not run yet. That leaves room to
// attach the listener and send an event before the start-up begins.
TEST_F(StartUp, GrantsConsentInOrderAndSwitchesSendingOnWhenTheServiceIsAvailable) {
  auto& a = makeAnalytics(AnalyticsType::SERVICE, 0);
  int raised = 0;
  a.OnFirebaseInitialized.addListener([&] { ++raised; });
  // Dropped rather than queued: the final list holds "late" alone, even though sending is on by
  // then.
  a.SendEvent("early");  // before the component first ran
  frames(3);
  EXPECT_TRUE(logged("Checking Dependencies"));
  a.SendEvent("late");
  EXPECT_TRUE(a.sendAnalytics);
  EXPECT_TRUE(service().crashReports);
  EXPECT_EQ(raised, 1) << "raised exactly once";
  EXPECT_EQ(eventNames(), (std::vector<std::string>{"late"})) << "events before the service is ready are dropped";
  EXPECT_TRUE(logged("FirebaseInitizeEventsTrue"));
  auto& consent = services::serviceOf<services::AnalyticsConsent>(*world).consent;
  // Compared as an ordered list of pairs, so swapping two grants fails just as a missing one does.
  EXPECT_EQ(consent, (std::vector<std::pair<std::string, std::string>>{{"AdUserData", "Granted"},
                                                                       {"AnalyticsStorage", "Granted"},
                                                                       {"AdPersonalization", "Granted"},
                                                                       {"AdStorage", "Granted"}}));
}

TEST_F(StartUp, AFailedCheckStillRaisesTheEventAndKeepsSendingOff) {
  // Has to be set before the component first runs, because the start-up asks for the status then.
  service().dependencyStatus = "UnavailableMissing";
  auto& a = makeAnalytics(AnalyticsType::SERVICE, 0);
  int raised = 0;
  a.OnFirebaseInitialized.addListener([&] { ++raised; });
  frames(3);
  a.SendEvent("Start_level_1");
  // Neither game events nor ad impressions get past the switched-off sending, so the journal stays
  // empty although the start-up event was raised.
  a.AdAnalysis(AdType::INTERSTITIAL);
  EXPECT_FALSE(a.sendAnalytics);
  EXPECT_TRUE(service().crashReports) << "crash reports are switched on whatever the answer";
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(journal().entries.empty());
}

TEST_F(StartUp, ALateAnswerArrivesInRealTimeEvenWhileTheGameIsPaused) {
  // The answer takes two seconds. The first wait ends at 1.5, before it, and the second at 2.5,
  // after it. With the time scale at 0, scaled time would never reach the answer.
  service().dependencySeconds = 2;
  world->setTimeScale(0);
  auto& a = makeAnalytics(AnalyticsType::SERVICE, 0);
  bool raised = false;
  a.whenInitialized([&] { raised = true; });
  seconds(1.5);
  EXPECT_FALSE(raised);
  EXPECT_FALSE(a.sendAnalytics);
  seconds(1);
  EXPECT_TRUE(raised);
  EXPECT_TRUE(a.sendAnalytics);
  bool late = false;
  // No frame runs after this call, so the flag can be true only if the callback ran inside
  // whenInitialized. Code that registers late does not miss the start-up.
  a.whenInitialized([&] { late = true; });
  EXPECT_TRUE(late) << "a listener after the start-up runs at once";
}

// The first component gets its two default frames, so it is already in place when the second
// appears. One more frame is enough for the second to go, together with its object.
TEST_F(StartUp, ASecondComponentGoesAndTheFirstStays) {
  auto& first = makeAnalytics();
  // Kept as a bare pointer and not used after the frame, because the object it belongs to is gone
  // by then.
  auto* other = world->createObject("Analytics2")->addComponent<PelmoAnalysisManager>();
  frames(1);
  EXPECT_EQ(PelmoAnalysisManager::Instance(*world).get(), &first);
  EXPECT_EQ(world->find("Analytics2"), nullptr);
  (void)other;
}

// ---- ad impressions

struct ImpressionName {
  const char* name;
  // A function rather than a value, because adImpressionName is overloaded on AdType and
  // BannerAdTypes. The lambda hides which enum is used, so both kinds fit in one table.
  std::function<const char*()> of;
  const char* expected;  // null: nothing is reported
};

class ImpressionNames : public testing::TestWithParam<ImpressionName> {};

TEST_P(ImpressionNames, EachKindHasItsName) {
  const char* got = GetParam().of();
  // A kind without a name returns a null pointer and is checked as one. The others are compared as
  // text, since comparing two const char pointers would compare addresses.
  if (!GetParam().expected)
    EXPECT_EQ(got, nullptr);
  else
    EXPECT_STREQ(got, GetParam().expected);
}

// Three rows expect null: a value outside the enum, made by casting 99, and the idle native and
// collapsible banners. Callers of adImpressionName must therefore be ready for null.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ImpressionNames,
    testing::Values(
        ImpressionName{"static", [] { return analytics::adImpressionName(AdType::STATIC); }, "ad_static"},
        ImpressionName{"interstitial", [] { return analytics::adImpressionName(AdType::INTERSTITIAL); },
                       "ad_interstitial"},
        ImpressionName{"rewarded", [] { return analytics::adImpressionName(AdType::REWARDED); }, "ad_rewarded"},
        ImpressionName{"rewardedInterstitial",
                       [] { return analytics::adImpressionName(AdType::REWARDED_INTERSTITIAL); },
                       "ad_rewarded_interstitial"},
        ImpressionName{"noAd", [] { return analytics::adImpressionName(AdType::NO_AD); }, "ad_no_reward"},
        ImpressionName{"openAd", [] { return analytics::adImpressionName(AdType::OPEN_AD); }, "ad_app_open"},
        ImpressionName{"openAdMax", [] { return analytics::adImpressionName(AdType::OPEN_AD_MAX); }, "ad_app_open_max"},
        ImpressionName{"limited", [] { return analytics::adImpressionName(AdType::INTERSTITIAL_LIMITED); },
                       "ad_limited_interstitial"},
        ImpressionName{"outOfRange", [] { return analytics::adImpressionName(static_cast<AdType>(99)); }, nullptr},
        ImpressionName{"banner", [] { return analytics::adImpressionName(BannerAdTypes::BANNER); }, "ad_banner"},
        ImpressionName{"adaptive", [] { return analytics::adImpressionName(BannerAdTypes::ADAPTIVE); },
                       "ad_adaptive_banner"},
        ImpressionName{"native", [] { return analytics::adImpressionName(BannerAdTypes::NATIVE); }, "ad_native"},
        ImpressionName{"idleNative", [] { return analytics::adImpressionName(BannerAdTypes::IDLE_NATIVE); }, nullptr},
        ImpressionName{"collapsible", [] { return analytics::adImpressionName(BannerAdTypes::C_BANNER); }, nullptr}),
    test::ByName());

// serviceEvents are the names expected among "impression" entries and customEvents those among
// "custom" entries. saysNoneSent is compared both ways, so the log line must be absent where it is
// false.
struct Delivery {
  const char* name;
  AnalyticsType type;
  std::vector<std::string> serviceEvents;
  std::vector<std::string> customEvents;
  bool saysNoneSent;
};

class ImpressionDelivery : public AnalyticsWorld, public testing::WithParamInterface<Delivery> {};

TEST_P(ImpressionDelivery, GoesTheConfiguredWayOnly) {
  const Delivery& d = GetParam();
  auto& a = makeAnalytics(d.type);
  a.AdAnalysis(AdType::INTERSTITIAL);
  // This kind has no name, so it must add no entry whichever way is configured. The service and
  // engine rows still expect one entry each, from the interstitial above.
  a.AdAnalysis(BannerAdTypes::IDLE_NATIVE);
  EXPECT_EQ(journalNames("impression"), d.serviceEvents);
  EXPECT_EQ(journalNames("custom"), d.customEvents);
  EXPECT_EQ(logged("No analytics sent"), d.saysNoneSent);
  // Sent through the same component as the impressions, yet it reaches the journal in all four
  // rows, including NONE and SOCIAL.
  a.SendEvent("Start_level_1");
  EXPECT_EQ(journalNames("game"), std::vector<std::string>{"Start_level_1"}) << "game events ignore the kind";
}

// NONE and SOCIAL both deliver nothing, but they differ in the log: NONE says that nothing was
// sent and SOCIAL stays silent.
INSTANTIATE_TEST_SUITE_P(Kinds, ImpressionDelivery,
                         testing::Values(Delivery{"service", AnalyticsType::SERVICE, {"ad_interstitial"}, {}, false},
                                         Delivery{"engine", AnalyticsType::ENGINE, {}, {"Ads_Analysis"}, false},
                                         Delivery{"none", AnalyticsType::NONE, {}, {}, true},
                                         Delivery{"social", AnalyticsType::SOCIAL, {}, {}, false}),
                         test::ByName());

TEST_F(StartUp, TheEngineEventCarriesTheImpressionUnderTheVersionString) {
  makeAnalytics(AnalyticsType::ENGINE).AdAnalysis(AdType::REWARDED);
  // Stops the test before the entry is indexed. It also shows that the start-up itself left
  // nothing in the journal.
  ASSERT_EQ(journal().entries.size(), 1u);
  const auto& e = journal().entries[0];
  ASSERT_EQ(e.parameters.size(), 1u);
  // The parameter's name is the version string and its value is the impression name, so the
  // impression is not found under a fixed key.
  EXPECT_EQ(e.parameters[0].name, analytics::kApplicationVersion);
  EXPECT_EQ(e.parameters[0].value, "ad_rewarded");
}

TEST_F(StartUp, RevenueGoesWithItsSixParametersInOrderAndTheValueAsADouble) {
  auto& a = makeAnalytics(AnalyticsType::SERVICE);
  services::AdRevenue r;
  r.format = "INTER";
  r.adUnitId = "unit-7";
  r.network = "NetworkX";
  r.revenue = 0.0125;
  // The first argument shows up in none of the checked parameters; the ad source comes from
  // r.network, "NetworkX".
  a.PaidAdAnalytics("ignored", r);
  ASSERT_EQ(journal().entries.size(), 1u);
  const auto& e = journal().entries[0];
  EXPECT_EQ(e.name, "paid_ad_impressions_new");
  std::vector<std::string> names;
  for (auto& p : e.parameters) names.push_back(p.name);
  // The order is part of the check, and the reads by index below depend on it: 1 is the network, 2
  // the unit, 3 the format and 4 the revenue.
  EXPECT_EQ(names,
            (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"}));
  EXPECT_EQ(e.parameters[0].value, "AppLovin");
  EXPECT_EQ(e.parameters[1].value, "NetworkX");
  EXPECT_EQ(e.parameters[2].value, "unit-7");
  EXPECT_EQ(e.parameters[3].value, "INTER");
  // The value has to stay a JSON floating-point number; sent as text, "0.0125" would fail here.
  ASSERT_TRUE(e.parameters[4].value.is_number_float());
  EXPECT_DOUBLE_EQ(e.parameters[4].value.get<double>(), 0.0125);
  EXPECT_EQ(e.parameters[5].value, "USD");
}

TEST_F(StartUp, RevenueUnderAnotherKindIsNotSentAndNoneSaysSo) {
  // Even an empty revenue record gets the "No analytics sent" line, so the configured kind decides
  // and not the content of the record.
  makeAnalytics(AnalyticsType::NONE).PaidAdAnalytics("", services::AdRevenue{});
  EXPECT_TRUE(journal().entries.empty());
  EXPECT_TRUE(logged("No analytics sent"));
}

TEST_F(StartUp, AdValuesLiveInTheStoreUnderTheirFamilyAndReadZeroWhenMissing) {
  auto& a = makeAnalytics();
  // A missing value reads as the text "0" and not as an empty string, so a caller that parses it
  // as a number gets zero.
  EXPECT_EQ(a.getAdValue("x"), "0");
  a.setAdValue("x", "1.25");
  // The store key is the family prefix followed directly by the name: "tROAS" and "x" give
  // "tROASx". The value is kept as the text it was given.
  EXPECT_EQ(store->getString("tROASx"), "1.25");
  EXPECT_EQ(a.getAdValue("x"), "1.25");
}

TEST_F(StartUp, FetchRaisesTheRemoteConfigEvent) {
  auto& a = makeAnalytics();
  int raised = 0;
  a.OnRemoteConfigInitialized.addListener([&] { ++raised; });
  // The listener has run by the time this call returns, as no frame follows before the count is
  // checked.
  a.FetchFireBase();
  EXPECT_EQ(raised, 1);
}

// ---- the remote entries

// Stand-ins for the device-settings component and its holder, named apart from the real ones.
struct FakeHolder : engine::Component {
  static constexpr const char* kTypeName = "TestAdsSettingsHolder";
  std::string DeviceSettings, LowEndDevicesRoot;
  static void reflect(engine::TypeBuilder<FakeHolder>& b) {
    // The component under test cannot name these types, which are private to this test, so the
    // reflected field names are its way to the values. Renaming one here would cut that link.
    b.field("DeviceSettings", &FakeHolder::DeviceSettings).field("LowEndDevicesRoot", &FakeHolder::LowEndDevicesRoot);
  }
};
struct FakeDeviceSettings : engine::Component {
  static constexpr const char* kTypeName = "TestDeviceSettings";
  // Left empty when the test asks for no holder, which is the state the last test needs.
  engine::Ref<FakeHolder> _adsSettings;
  std::string deviceSettingsJson;
  static void reflect(engine::TypeBuilder<FakeDeviceSettings>& b) {
    b.field("_adsSettings", &FakeDeviceSettings::_adsSettings)
        .field("deviceSettingsJson", &FakeDeviceSettings::deviceSettingsJson);
  }
};

// Each test calls make once. It fills device and analytics in all cases, and holder only when one
// is wanted; otherwise holder stays null.
struct RemoteEntries : AnalyticsWorld {
  FakeDeviceSettings* device = nullptr;
  FakeHolder* holder = nullptr;

  // The component with a device-settings component beside it, its holder filled or missing.
  PelmoAnalysisManager& make(const char* profile, const char* lowEnd, bool withHolder = true) {
    // Both types are registered before a component of either is added.
    world->types().add<FakeHolder>();
    world->types().add<FakeDeviceSettings>();
    auto* go = world->createObject("Analytics");
    device = go->addComponent<FakeDeviceSettings>();
    if (withHolder) {
      holder = world->createObject("Holder")->addComponent<FakeHolder>();
      holder->DeviceSettings = profile;
      holder->LowEndDevicesRoot = lowEnd;
      // The texts and the reference are in place before the analytics component is added and run,
      // because its start-up reads them to make the remote entries.
      device->_adsSettings = engine::Ref<FakeHolder>(holder);
    }
    analytics = go->addComponent<PelmoAnalysisManager>();
    frames(2);
    return *analytics;
  }
};

TEST_F(RemoteEntries, AreMadeFromTheHolderAndAFetchedProfileReachesTheDeviceSettings) {
  auto& a = make(R"({"a":1})", R"({"devices":[]})");
  ASSERT_NE(a.remoteAdsSettings(), nullptr);
  EXPECT_EQ(a.remoteAdsSettings()->name, "Device_Settings");
  EXPECT_EQ(a.remoteAdsSettings()->type, analytics::FirebaseRemoteData::DataType::JSON);
  EXPECT_EQ(a.remoteLowEndDevices()->name, "LowEndDevices");
  // The spelling is the component's own and has to be matched as it is.
  EXPECT_TRUE(logged(R"(Defaul Device Json Settings {"a":1})"));
  EXPECT_TRUE(logged(R"(Defaul Low End Json Settings {"devices":[]})"));

  auto& remote = services::remoteConfig(*world);
  ASSERT_NE(remote.find("Device_Settings"), nullptr);
  EXPECT_EQ(remote.find("Device_Settings")->defaultJson, R"({"a":1})");
  // Delivery returns true for an entry that was offered. The new text replaces both the device
  // component's json and the entry's own default, so the original {"a":1} is no longer held in
  // either.
  EXPECT_TRUE(remote.deliver("Device_Settings", R"({"b":2})"));
  EXPECT_EQ(device->deviceSettingsJson, R"({"b":2})");
  EXPECT_EQ(a.remoteAdsSettings()->DefaultValue_Json, R"({"b":2})");
  EXPECT_TRUE(logged(R"(<color=Green><b>Android Ads Settings Fetched Sucessfully Data: {"b":2}</b></color>)"));

  // The same route for the second entry, but this one only logs the text: the device json still
  // holds {"b":2} afterwards.
  EXPECT_TRUE(remote.deliver("LowEndDevices", "[]"));
  EXPECT_TRUE(logged("<color=Green><b>Low End Devices Ads Settings Fetched Sucessfully Data: []</b></color>"));
  EXPECT_EQ(device->deviceSettingsJson, R"({"b":2})") << "the low-end list changes nothing else";
  // A name that was never offered is refused with false.
  EXPECT_FALSE(remote.deliver("Other", "{}"));
}

// The holder exists here but both its texts are empty, and each text gets an error line of its
// own.
TEST_F(RemoteEntries, EmptyTextsAreReportedAsFormattingFailures) {
  make("", "");
  EXPECT_TRUE(loggedError("Json Devices Formatting Failed"));
  EXPECT_TRUE(loggedError("Json Low End Formatting Failed"));
}

TEST_F(RemoteEntries, WithoutAHolderNothingIsOfferedAndNothingSaid) {
  // With no holder the entry pointers stay null, so code that uses remoteAdsSettings must check it
  // first. This differs from an empty holder, which does log errors.
  auto& a = make("", "", false);
  EXPECT_EQ(a.remoteAdsSettings(), nullptr);
  EXPECT_TRUE(services::remoteConfig(*world).entries.empty());
  EXPECT_FALSE(loggedError("Json Devices Formatting Failed"));
}

}  // namespace
