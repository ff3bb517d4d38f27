// The window's session with the steering bot at the controls (--bot greedy): start is tapped as
// soon as the gameplay scene is up and the bot's drags steer the number to the better gate.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/desktop/desktop_session.h"
#include "engine/field_path.h"
#include "game/keys/persistent_keys.h"

namespace {

TEST(BotAtControls, PlaysTheLevelInTheWindowsSession) {
  const auto dir = std::filesystem::temp_directory_path() / ("numberrun_bot_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  desktop::DesktopOptions options;
  options.storePath = (dir / "store.db").string();
  options.level = std::string(NUMBERRUN_TEST_DATA) + "/levels/bot_two_gates.json";
  options.bot = "greedy";
  {
    desktop::DesktopSession session(
        options, [](const std::string&) {}, [] { return 0.0; });
    ASSERT_TRUE(session.start());
    int best = 0;
    for (int frame = 0; frame < 60 * 30 && game::keys::read(session.world().store(), game::keys::CurrentLevel) == 0;
         ++frame) {
      session.runFrame(1.0 / 60.0);
      nlohmann::json v = engine::peekFieldPath(session.world(), "NumberValue.Value");
      if (v.is_number_integer()) best = std::max(best, v.get<int>());
    }
    EXPECT_EQ(game::keys::read(session.world().store(), game::keys::CurrentLevel), 1) << "the level was completed";
    EXPECT_EQ(best, 11) << "through the +9 gate, not the +2 one";
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
