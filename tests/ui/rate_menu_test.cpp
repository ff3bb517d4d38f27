// The rate dialog as the menu ships it: RATE US opens it, a high rating leads to the game's page
// in the store (the address from content/store_page.json), a low one to a thank-you.
#include "engine/device.h"
#include "engine/ui/ui_raycast.h"
#include "tests/support/game_fixture.h"

namespace {

struct RateMenu : test::GameFixture {
  void tap(const std::string& path) {
    const std::string why = engine::tapObject(*world, path);
    ASSERT_TRUE(why.empty()) << why;
  }
  std::vector<std::string> opened() {
    auto* opener = dynamic_cast<engine::RecordingUrlOpener*>(&world->urlOpener());
    return opener ? opener->opened : std::vector<std::string>{};
  }
};

TEST_F(RateMenu, FiveStarsLeadToTheStorePage) {
  loadGameplay();
  tap("Canvas/MainMenu/RateUs_btn");
  ASSERT_TRUE(active("Canvas/RateUsPannel"));
  seconds(2);
  EXPECT_TRUE(active("Canvas/RateUsPannel/NoThanks"));
  tap("Canvas/RateUsPannel/Star4");
  frames(2);
  ASSERT_TRUE(active("Canvas/RateUsPannel/Rate"));
  tap("Canvas/RateUsPannel/Rate");
  EXPECT_FALSE(active("Canvas/RateUsPannel"));
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.numberrun.game"}));
  EXPECT_TRUE(logged("RateGoOnStore"));
  EXPECT_EQ(store->getInt("RateDone"), 1);
}

TEST_F(RateMenu, TwoStarsLeadToAThankYouThatClosesTheDialog) {
  loadGameplay();
  tap("Canvas/MainMenu/RateUs_btn");
  seconds(2);
  tap("Canvas/RateUsPannel/Star1");
  frames(2);
  EXPECT_FALSE(active("Canvas/RateUsPannel/NoThanks"));
  tap("Canvas/RateUsPannel/Thanks");
  EXPECT_FALSE(active("Canvas/RateUsPannel"));
  EXPECT_TRUE(opened().empty());
  EXPECT_TRUE(logged("RateUnderThree"));
}

}  // namespace
