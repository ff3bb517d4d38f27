// The upgrade pop-up as the gameplay scene ships it: which offer each showing makes, what it
// stores, the rewards its buttons ask for, and how far apart the pop-ups come in one app run.
#include "economy/popups/pop_up_pannels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/button.h"
#include "tests/support/case_names.h"
#include "tests/support/game_fixture.h"

namespace {

constexpr const char* kPopUp = "Canvas/UpgradeBaseNumberPopUp";

struct PopUpFixture : test::GameFixture {
  // Activating the object starts the offer; the two frames let its start-up code run before a test
  // reads the result.
  void show() {
    object(kPopUp).setActive(true);
    frames(2);
  }
  // Clicks the button as a tap does: only while it is shown and interactable.
  bool tap(const std::string& path) { return object(path).getComponent<engine::Button>()->click(); }
  economy::PopUpPannels& popUp() { return *object(kPopUp).getComponent<economy::PopUpPannels>(); }
  // Takes a path below the pop-up, while tap() and active() need the full path from the canvas.
  std::string text(const std::string& path) {
    return object(std::string(kPopUp) + "/" + path).getComponent<engine::Text>()->text;
  }
};

// `number` and `income` are the component's two flags, not the groups on show: the double offer
// has both false and is recognised by `single` being false.
struct OfferCase {
  const char* name;
  int storedIndex;
  bool single, number, income;
  int nextIndex;
  int pannelCounter;      // after the showing, from 2 at launch
  int pannelValuesOrder;  // after the showing, from 2 at the level start
};

class PopUpOffer : public PopUpFixture, public testing::WithParamInterface<OfferCase> {};

// The rotation has three steps, and the double offer is the one that raises both counters. Stored
// index 2 shows PopUp2, stores 0 as the next index and takes each counter from 2 to 3; indices 0
// and 1 leave both at 2.
TEST_P(PopUpOffer, ShowsItsOfferAndMovesTheRotationOn) {
  const OfferCase& c = GetParam();
  // Zero leaves the key unwritten, so that row runs as a fresh install rather than with a stored
  // 0.
  if (c.storedIndex) store->setInt("CurrentPannelIndex", c.storedIndex);
  store->setInt("StartGame", 1);
  store->setInt("PlayerNumValue", 7);
  store->setFloat("CurrentIncome", 1.3f);
  loadGameplay();
  // Read before the showing, because the double offer moves this control. A single offer must
  // leave it where the scene put it, so that check compares with the scene's own value.
  const float noThanksY = object(std::string(kPopUp) + "/NoThanks").transform().localPosition->y;
  show();
  EXPECT_EQ(active(std::string(kPopUp) + "/PopUp1"), c.single);
  EXPECT_EQ(active(std::string(kPopUp) + "/PopUp2"), !c.single);
  EXPECT_EQ(popUp().isUpgradeNum, c.number);
  EXPECT_EQ(popUp().IsUpgradeIncome, c.income);
  EXPECT_EQ(store->getInt("CurrentPannelIndex"), c.nextIndex);
  EXPECT_EQ(game::GameManager::session(*world).PannelCounter, c.pannelCounter);
  EXPECT_EQ(store->getInt("PannelValuesOrder"), c.pannelValuesOrder);
  EXPECT_TRUE(gm().IsPopUpActive);
  const std::string group = c.single ? "PopUp1/" : "PopUp2/";
  if (c.single) {
    EXPECT_EQ(active(std::string(kPopUp) + "/PopUp1/BaseNumberData"), c.number);
    EXPECT_EQ(active(std::string(kPopUp) + "/PopUp1/IncomeData"), c.income);
    EXPECT_FLOAT_EQ(object(std::string(kPopUp) + "/NoThanks").transform().localPosition->y, noThanksY);
    EXPECT_FALSE(logged("What is this"));
  } else {
    EXPECT_FLOAT_EQ(object(std::string(kPopUp) + "/NoThanks").transform().localPosition->y, -753);
    EXPECT_TRUE(logged("What is this"));
  }
  // The double offer has both flags false, so `!c.single` is what brings its texts into this check
  // and the income check below.
  if (c.number || !c.single) {
    // The offer previews the gain on the stored values: 7 + 50 = 57 here, and 1.3 + 0.5 = 1.8 for
    // the income.
    EXPECT_EQ(text(group + "BaseNumberData/BaseStartNumber"), "7");
    EXPECT_EQ(text(group + "BaseNumberData/UpgradeNumber"), "57");
  }
  if (c.income || !c.single) {
    EXPECT_EQ(text(group + "IncomeData/StartIncomeValue"), "1.3");
    EXPECT_EQ(text(group + "IncomeData/UpgradeIncomeValue"), "1.8");
  }
}

// Indices wrap with a period of three, negative ones included: 3 acts as 0, 7 as 1 and -1 as 2. A
// bare C++ remainder would keep -1 negative and match no offer.
INSTANTIATE_TEST_SUITE_P(Cases, PopUpOffer,
                         testing::Values(OfferCase{"fresh install offers the base number", 0, true, true, false, 1, 2,
                                                   2},
                                         OfferCase{"second offer is the income", 1, true, false, true, 2, 2, 2},
                                         OfferCase{"third offer is the double", 2, false, false, false, 0, 3, 3},
                                         // A stored index outside the cycle is read back into it.
                                         OfferCase{"a stored 3 is the base number", 3, true, true, false, 1, 2, 2},
                                         OfferCase{"a stored 7 is the income", 7, true, false, true, 2, 2, 2},
                                         OfferCase{"a stored -1 is the double", -1, false, false, false, 0, 3, 3}),
                         test::ByName());

TEST_F(PopUpFixture, HidingItClearsThePopUpFlag) {
  loadGameplay();
  show();
  object(kPopUp).setActive(false);
  EXPECT_FALSE(gm().IsPopUpActive);
}

TEST_F(PopUpFixture, NoThanksComesAfterTheOfferAndClosesHalfASecondAfterItsTap) {
  loadGameplay();
  show();
  const std::string noThanks = std::string(kPopUp) + "/NoThanks";
  EXPECT_FALSE(active(noThanks));
  seconds(1.6);
  ASSERT_TRUE(active(noThanks));
  // Calls the handler directly, so the button's interactable state plays no part here.
  popUp().OnClickNoThanks();
  EXPECT_EQ(object(noThanks).getComponent<engine::Animator>()->currentState(), "Click_Nothanks");
  // The two waits bracket the half second: still open at 0.4 s, closed at 0.6 s.
  seconds(0.4);
  EXPECT_TRUE(active(kPopUp));
  seconds(0.2);
  EXPECT_FALSE(active(kPopUp));
}

// The gains are differences from the values found after loading, not totals. One Upgrade button in
// PopUp1 serves both single offers, so the stored index decides which reward it asks for.
struct RewardCase {
  const char* name;
  int storedIndex;
  const char* button;
  const char* event;
  int numberGain;
  float incomeGain;
};

class PopUpReward : public PopUpFixture, public testing::WithParamInterface<RewardCase> {};

TEST_P(PopUpReward, AWatchedVideoGrantsTheOfferAndClosesThePopUp) {
  const RewardCase& c = GetParam();
  store->setInt("CurrentPannelIndex", c.storedIndex);
  loadGameplay();
  // The baseline is taken after the load and before the showing, so values set while loading are
  // not counted as part of the reward.
  const int number = store->getInt("PlayerNumValue");
  const float income = store->getFloat("CurrentIncome");
  show();
  game::GameManager::session(*world).IsCash = true;  // a reward left pending by an earlier request is dropped
  // Asserted, since a refused click would make all the checks below meaningless.
  ASSERT_TRUE(tap(std::string(kPopUp) + "/" + c.button));
  frames(2);
  // Comparing the whole list also proves that the tap made one ad request and no other.
  EXPECT_EQ(adKinds("ShowAd"), std::vector<std::string>{"REWARDED"});
  auto events = eventNames();
  EXPECT_NE(std::find(events.begin(), events.end(), c.event), events.end()) << c.event;
  EXPECT_NE(std::find(events.begin(), events.end(), "PopUpPannel_Rewarded_Click"), events.end());
  EXPECT_EQ(store->getInt("PlayerNumValue"), number + c.numberGain);
  EXPECT_FLOAT_EQ(store->getFloat("CurrentIncome"), income + c.incomeGain);
  EXPECT_FALSE(active(kPopUp));
  EXPECT_EQ(store->getInt("TotalCash"), 0) << "the stale free-cash reward was cleared";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PopUpReward,
    testing::Values(RewardCase{"base number", 0, "PopUp1/Upgrade", "Rewarded_1PopUpPannel_UpgradeBaseNumber", 50, 0},
                    RewardCase{"income", 1, "PopUp1/Upgrade", "Rewarded_1PopUpPannel_UpgradeIncome", 0, 0.5f},
                    RewardCase{"both", 2, "PopUp2/Upgrade", "Rewarded_1PopUpPannel_UpgradeBaseNumberAndIncome", 50,
                               0.5f}),
    test::ByName());

// One app run from a fresh install: each completion is a new gameplay scene; the pop-up comes
// every PannelCounter completions, and each double offer spaces them out by one more.
TEST_F(PopUpFixture, ComesFurtherApartTheLongerTheAppRuns) {
  // The store and the session carry over from one loop pass to the next, because the scene is
  // reloaded without a new boot. That is what lets the counters grow.
  std::vector<int> shownAt;
  for (int completion = 1; completion <= 23; ++completion) {
    loadGameplay();
    // Puts each completion back on the first level, so the level stays the same and just the
    // number of completions varies.
    gm().LevelNo = 0;
    store->setInt("CurrentLevel", 1);
    gm().ShowCompletePannel();
    frames(2);
    if (active(kPopUp)) shownAt.push_back(completion);
  }
  // Gaps follow the counter: 2 gives 2, 4, 6; the third showing is the double and makes it 3,
  // giving 9, 12, 15; the sixth makes it 4, giving 19 and 23.
  EXPECT_EQ(shownAt, (std::vector<int>{2, 4, 6, 9, 12, 15, 19, 23}));
  EXPECT_EQ(game::GameManager::session(*world).PannelCounter, 4) << "two full turns of the three offers";
}

}  // namespace
