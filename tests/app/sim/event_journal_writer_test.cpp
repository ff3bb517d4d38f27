// The journal reaches the events table in batches: thousands of events in one scene take a few
// transactions, a scene load writes what waits, and the end of the run writes the rest.
#include "app/sim/event_journal_writer.h"

#include <gtest/gtest.h>

#include "app/sim/game_host.h"
#include "platform/store/sqlite_event_table.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"
#include "tests/support/temp_dir.h"

namespace {

struct Writer : testing::Test {
  test::TempDir dir;
  std::string path = dir.path + "/settings.db";
  std::vector<std::string> reports;
  std::unique_ptr<sim::GameHost> host;

  void boot() {
    host = std::make_unique<sim::GameHost>(
        sim::HostOptions{NUMBERRUN_CONTENT_DIR, path, 1, [this](const std::string& m) { reports.push_back(m); }});
  }
  services::AnalyticsJournal& journal() { return services::serviceOf<services::AnalyticsJournal>(host->world()); }
  std::vector<platform::EventRow> rows() { return platform::SqliteEventTable(path, nullptr).readAll(); }
};

TEST_F(Writer, TenThousandEventsInOneSceneTakeAFewTransactions) {
  boot();
  ASSERT_NE(host->events(), nullptr);
  // 100 events a frame for 100 frames of 1/60 s: under two seconds of play.
  for (int frame = 0; frame < 100; ++frame) {
    for (int i = 0; i < 100; ++i) journal().add(host->world(), "game", "e" + std::to_string(frame * 100 + i));
    host->runFrame(1.0 / 60.0);
  }
  host->events()->drain();
  EXPECT_LE(host->events()->table().transactions(), 3);
  EXPECT_GE(host->events()->table().transactions(), 1) << "a second of play was written while it ran";
  host.reset();
  auto written = rows();
  ASSERT_EQ(written.size(), 10000u) << "the end of the run writes the rest";
  EXPECT_EQ(written.front().name, "e0");
  EXPECT_EQ(written.back().name, "e9999");
  EXPECT_TRUE(reports.empty());
}

TEST_F(Writer, ASceneLoadWritesWhatWaitsAndEachLaunchIsANewSession) {
  boot();
  journal().add(host->world(), "game", "before");
  ASSERT_TRUE(host->world().loadSceneNow(host->gameplayScene()));
  host->runFrame(1.0 / 60.0);
  host->events()->drain();
  auto written = rows();
  ASSERT_FALSE(written.empty()) << "written at the load, before a second passed";
  EXPECT_EQ(written[0].name, "before");
  host.reset();
  boot();
  EXPECT_EQ(journal().session, 2);
}

TEST_F(Writer, AMemoryStoreKeepsNoTable) {
  host = std::make_unique<sim::GameHost>(sim::HostOptions{NUMBERRUN_CONTENT_DIR, "", 1, nullptr});
  EXPECT_EQ(host->events(), nullptr);
}

}  // namespace
