// The come-back reminder in the shipped gameplay scene: one per level start with the fixed title,
// the 23 h 50 min delay and one of the five texts, recorded with its due time in the settings
// store and shown as a banner once it falls due.
#include "ui/push_notification.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "services/local_notifications.h"
#include "services/notification_banner.h"
#include "tests/support/game_fixture.h"

namespace {

// Drives the reminder service with a clock the test owns, so a delay of almost a day passes by
// adding to a number. Loading the gameplay scene schedules a reminder, which goes both into the
// in-memory list and into the settings store. Delivery then takes what is due out of the stored
// record and shows it as a banner. The clock is replaced after the base SetUp, because the service
// is looked up through the world, and before a scene load reads the time.
struct Reminders : test::GameFixture {
  double now = 1000;
  services::LocalNotifications& notes() { return services::serviceOf<services::LocalNotifications>(*world); }
  void SetUp() override {
    GameFixture::SetUp();
    notes().clock = [this] { return now; };
  }
};

TEST_F(Reminders, EveryLevelStartSchedulesOneWithTheFixedTitleAndDelay) {
  const std::vector<std::string> texts = {"The game is not the same without you!", "We're having a blast without you!",
                                          "The game is not over yet!", "Come back and join the fun!",
                                          "Never give up! Keep fighting!"};
  // Earlier reminders are not replaced: each load adds one, so the count equals the number of
  // loads so far.
  for (int load = 1; load <= 3; ++load) {
    loadGameplay();
    ASSERT_EQ(notes().scheduled.size(), static_cast<size_t>(load));
  }
  EXPECT_TRUE(notes().initialized);
  for (const auto& n : notes().scheduled) {
    EXPECT_EQ(n.title, "The game is not over yet!");
    EXPECT_EQ(n.delayMinutes, 1430);
    EXPECT_NE(std::find(texts.begin(), texts.end(), n.text), texts.end()) << n.text;
    // The clock stands still at 1000 during all three loads, so each is due at 1000 + 85800 =
    // 86800.
    EXPECT_EQ(n.dueAt, 1000 + 1430 * 60.0) << "23 h 50 min after the scene loaded";
  }
  EXPECT_TRUE(logged("NotificationHere"));
  const auto doc = nlohmann::json::parse(store->getString(services::LocalNotifications::kStoreKey));
  ASSERT_EQ(doc.size(), 3u);
  EXPECT_EQ(doc[0]["dueAt"], 1000 + 1430 * 60.0);
  EXPECT_EQ(doc[0]["title"], "The game is not over yet!");
}

TEST_F(Reminders, OneThatFallsDueWhileTheGameRunsShowsAsABannerOnce) {
  loadGameplay();
  notes().deliverDue(*world);
  EXPECT_FALSE(services::notificationBannerShowing(*world)) << "not due for another day";
  // This moves the clock to exactly 86800, the due time itself, so a reminder counts as due at
  // that moment and not only after it.
  now += 1430 * 60.0;
  notes().deliverDue(*world);
  ASSERT_TRUE(services::notificationBannerShowing(*world));
  EXPECT_EQ(object("NotificationBanner/Card/Title").getComponent<engine::Text>()->text, "The game is not over yet!");
  EXPECT_TRUE(notes().pending(*world).empty()) << "delivered, it leaves the record";
  // The extra 0.1 s carries the run past the banner's last moment, so the check does not hang on
  // the exact frame.
  seconds(services::LocalNotifications::kBannerSeconds + 0.1);
  EXPECT_FALSE(services::notificationBannerShowing(*world));
  // Delivering again after the banner has gone proves that the reminder was used up and not merely
  // hidden.
  notes().deliverDue(*world);
  EXPECT_EQ(notes().bannersShown, 1);
}

// The flag is set once and two scenes are loaded. The first reminder is due at 1000 and the second
// at 86800, so scheduling the first one uses the flag up.
TEST_F(Reminders, NotifyNowMakesOnlyTheNextOneDueAtOnce) {
  notes().notifyNow = true;
  loadGameplay();
  loadGameplay();
  ASSERT_EQ(notes().scheduled.size(), 2u);
  EXPECT_EQ(notes().scheduled[0].dueAt, now);
  EXPECT_EQ(notes().scheduled[1].dueAt, now + 1430 * 60.0);
  EXPECT_EQ(notes().scheduled[0].delayMinutes, 1430) << "the delay asked for is still the game's";
  host->runFrame(1.0 / 60);  // the front ends' frame delivers what is due
  EXPECT_TRUE(services::notificationBannerShowing(*world));
}

// The stored reminder was due at 5, long before the clock's 1000, yet loading the scene leaves it
// pending. The new one is added after it, which is why the earlier title is still first.
TEST_F(Reminders, ARecordLeftByAnEarlierLaunchIsKeptAndADamagedOneIsDropped) {
  store->setString(services::LocalNotifications::kStoreKey,
                   R"([{"title": "Earlier", "text": "t", "delayMinutes": 1430, "dueAt": 5, "data": "d"}])");
  loadGameplay();
  auto pending = notes().pending(*world);
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].title, "Earlier");
  // This text does not parse as JSON at all. Reading it must give an empty list and a log line,
  // not an exception.
  store->setString(services::LocalNotifications::kStoreKey, "not a list");
  EXPECT_TRUE(notes().pending(*world).empty());
  EXPECT_TRUE(logged("settings store: \"LocalNotifications\" is not a list of notifications; dropped"));
}

}  // namespace
