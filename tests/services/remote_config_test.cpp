// The remote-configuration stand-in: values reach their key's handlers a set time after a fetch,
// never without a fetcher, and a file that cannot be read is refused with its place.
#include "services/remote_config.h"

#include <gtest/gtest.h>

#include "engine/world.h"
#include "services/remote_config_stand_in.h"
#include "tests/support/case_names.h"

namespace {

// Drives the remote configuration service through a world stepped at 60 frames a second, with
// handlers that append the key, text and world time to one shared list. Values are parsed from
// JSON text or built directly, and must be installed in the world before a fetch that is to be
// answered. The tests then run enough frames and look at the list. A table at the end gives the
// reader malformed settings and checks the message it hands back.
struct Received {
  std::string key, text;
  double time;
};

struct RemoteWorld : testing::Test {
  engine::World world;
  std::vector<Received> received;
  void listen(const std::string& key) {
    services::remoteConfig(world).onFetched(key, [this, key](const std::string& text) {
      received.push_back({key, text, world.time().time});
    });
  }
  void seconds(double s) {
    // Adding 0.5 rounds to the nearest whole frame, so a product that lands just under a whole
    // number doesn't lose one: 1.4 s gives 84 frames and 0.2 s gives 12.
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) world.runFrame(1.0 / 60.0);
  }
};

TEST_F(RemoteWorld, DeliversEachValueToItsKeyAfterTheDelay) {
  std::string problem;
  auto values = services::readRemoteConfig(
      R"({"delaySeconds": 1.5, "values": {"Device_Settings": {"platform": "Android"},
          "LowEndDevices": "{\"Devices\": []}", "Unheard": 1}})",
      "remote_config.json", problem);
  ASSERT_TRUE(values) << problem;
  services::installRemoteConfigStandIn(world, *values);
  listen("Device_Settings");
  listen("LowEndDevices");
  seconds(1);
  services::remoteConfig(world).fetch();
  // The fetch went out at about 1 s with a delay of 1.5 s, so the values are due at about 2.5 s.
  // This stops at 2.4 s, and the next step carries the clock to 2.6 s.
  seconds(1.4);
  EXPECT_TRUE(received.empty()) << "nothing before the delay";
  seconds(0.2);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].key, "Device_Settings");
  EXPECT_EQ(received[0].text, R"({"platform":"Android"})") << "an object goes as its JSON text";
  EXPECT_EQ(received[1].text, R"({"Devices": []})") << "a string goes as it is";
  EXPECT_NEAR(received[0].time, 2.5, 0.05);
  const auto& deliveries = services::remoteConfig(world).deliveries();
  // A delivery is recorded even when nothing listens for its key, which is why there are three
  // here against two received.
  ASSERT_EQ(deliveries.size(), 3u);
  EXPECT_EQ(deliveries[2].key, "Unheard");
  EXPECT_EQ(deliveries[2].handlers, 0u);
}

TEST_F(RemoteWorld, WithoutAFetcherAFetchNeverAnswers) {
  listen("Device_Settings");
  services::remoteConfig(world).fetch();
  seconds(5);
  EXPECT_TRUE(received.empty());
  // With a delay of 0, the second run below would be ample for an answer if removal had left the
  // fetcher in place.
  services::installRemoteConfigStandIn(world, {0, {{"Device_Settings", "{}"}}});
  services::removeRemoteConfigStandIn(world);
  services::remoteConfig(world).fetch();
  seconds(1);
  EXPECT_TRUE(received.empty());
}

TEST_F(RemoteWorld, EachFetchAnswersOnce) {
  services::installRemoteConfigStandIn(world, {0.5, {{"LowEndDevices", "{}"}}});
  listen("LowEndDevices");
  services::remoteConfig(world).fetch();
  // Goes out while the first fetch is still waiting its 0.5 s, so two entries show that neither
  // replaces the other.
  services::remoteConfig(world).fetch();
  seconds(1);
  EXPECT_EQ(received.size(), 2u);
}

struct FileCase {
  const char* name;
  const char* text;
  const char* problem;
};
const FileCase kFiles[] = {
    {"NotJson", "{\"values\": ", "remote_config.json: not valid JSON"},
    {"NotAnObject", "[]", "remote_config.json: expected an object with \"values\""},
    {"NegativeDelay", R"({"delaySeconds": -1})", "remote_config.json: delaySeconds: expected seconds from 0 to 3600"},
    {"DelayTooLong", R"({"delaySeconds": 7200})", "remote_config.json: delaySeconds: expected seconds from 0 to 3600"},
    {"ValuesNotAnObject", R"({"values": []})", "remote_config.json: values: expected an object of keys and values"},
    {"UnknownKey", R"({"delay": 1})", "remote_config.json: unknown key \"delay\""},
};
class RemoteFile : public testing::TestWithParam<FileCase> {};
TEST_P(RemoteFile, IsRefusedWithOneLineNamingThePlace) {
  std::string problem;
  EXPECT_FALSE(services::readRemoteConfig(GetParam().text, "remote_config.json", problem));
  // Searching backwards from position 0 can match only at the start, so the message must begin
  // with the expected text but may go on after it.
  EXPECT_EQ(problem.rfind(GetParam().problem, 0), 0u) << problem;
  EXPECT_EQ(problem.find('\n'), std::string::npos);
}
INSTANTIATE_TEST_SUITE_P(Cases, RemoteFile, testing::ValuesIn(kFiles), test::ByName());

}  // namespace
