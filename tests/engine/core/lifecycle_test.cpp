/*
 * Checks the order of component hooks by having recorders write each call into a journal and
 * comparing it with an exact list. Hooks come from two sources: changes such as adding, switching
 * and destroying, and runFrame, which drives start and the per-frame calls. Taking the journal
 * also empties it, so a test must take and drop the setup's entries before the step it measures.
 * The remaining tests cover destruction in the middle of a frame and a hook that throws.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/recorder.h"
#include "tests/support/case_names.h"

using test::addRecorder;
using test::Journal;
using test::Recorder;
using Lines = std::vector<std::string>;

namespace {

// One frame of 0.02 s runs exactly one physics step.
constexpr double kStep = 0.02;

TEST(Lifecycle, FirstFrameOrderParentsBeforeChildren) {
  engine::World w;
  Journal j;
  Recorder* root = addRecorder(w, j, "root", nullptr, false);
  Recorder* mid = addRecorder(w, j, "mid", &root->transform());
  addRecorder(w, j, "leaf", &mid->transform());
  EXPECT_TRUE(j.take().empty()) << "nothing runs under an inactive parent";

  // Each object finishes awake and onEnable before its child begins; the frame below goes by phase
  // instead, with every start before the first fixedUpdate.
  root->gameObject().setActive(true);
  EXPECT_EQ(j.take(),
            (Lines{"root.awake", "root.onEnable", "mid.awake", "mid.onEnable", "leaf.awake", "leaf.onEnable"}));

  w.runFrame(kStep);
  EXPECT_EQ(j.take(), (Lines{"root.start", "mid.start", "leaf.start", "root.fixedUpdate", "mid.fixedUpdate",
                             "leaf.fixedUpdate", "root.update", "mid.update", "leaf.update", "root.lateUpdate",
                             "mid.lateUpdate", "leaf.lateUpdate"}));
}

struct HookCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  void (*act)(engine::World&, Recorder&);
  Lines expected;  // hooks after the action and one more frame
};

// No row expects awake or start: the test's first frame has already seen both, and enabling again
// does not repeat them.
const HookCase kHookCases[] = {
    {"switched off for a frame, then on",
     [](engine::World& w, Recorder& r) {
       r.gameObject().setActive(false);
       w.runFrame(kStep);
       // Drops the onDisable, so the row sees only what switching on brings.
       r.journal->take();
       r.gameObject().setActive(true);
     },
     {"r.onEnable", "r.fixedUpdate", "r.update", "r.lateUpdate"}},
    {"component disabled", [](engine::World&, Recorder& r) { r.setEnabled(false); }, {"r.onDisable"}},
    {"disabled then enabled in one frame",
     [](engine::World&, Recorder& r) {
       // The two calls do not cancel out: both hooks run.
       r.setEnabled(false);
       r.setEnabled(true);
     },
     {"r.onDisable", "r.onEnable", "r.fixedUpdate", "r.update", "r.lateUpdate"}},
    {"destroyed between frames",
     [](engine::World& w, Recorder& r) { w.destroy(&r.gameObject()); },
     {"r.onDisable", "r.onDestroy"}},
    {"object deactivated", [](engine::World&, Recorder& r) { r.gameObject().setActive(false); }, {"r.onDisable"}},
};

class HookOrder : public testing::TestWithParam<HookCase> {};

TEST_P(HookOrder, HooksAfterAction) {
  engine::World w;
  Journal j;
  Recorder* r = addRecorder(w, j, "r");
  w.runFrame(kStep);
  j.take();
  GetParam().act(w, *r);
  w.runFrame(kStep);
  EXPECT_EQ(j.take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HookOrder, testing::ValuesIn(kHookCases), test::ByName());

// Destroys a sibling from its own update: the sibling gets no more per-frame calls, and its
// disabled/destroyed hooks run at the end of the frame, children before parents.
class Killer : public engine::Component {
 public:
  engine::GameObject* victim = nullptr;
  void update() override {
    if (victim) world().destroy(victim);
    // The object is freed at the end of the frame, so the pointer must not be used again.
    victim = nullptr;
  }
};

TEST(Lifecycle, DestroyedMidFrameStopsAtOnceAndHooksRunAtFrameEnd) {
  engine::World w;
  Journal j;
  // Created first, so its update comes before those of its victims.
  auto* killer = w.createObject("killer")->addComponent<Killer>();
  Recorder* parent = addRecorder(w, j, "parent");
  addRecorder(w, j, "child", &parent->transform());
  w.runFrame(kStep);
  j.take();
  killer->victim = &parent->gameObject();
  engine::Ref<Recorder> handle(parent);
  w.runFrame(kStep);
  // The physics step precedes update, so both fixedUpdate calls had already run; update and
  // lateUpdate are missing because the kill came first.
  EXPECT_EQ(j.take(), (Lines{"parent.fixedUpdate", "child.fixedUpdate", "child.onDisable", "child.onDestroy",
                             "parent.onDisable", "parent.onDestroy"}));
  EXPECT_FALSE(handle);
  EXPECT_EQ(w.activeScene().objects().size(), 1u);
}

TEST(Lifecycle, AwakeOnlyOnceAcrossReactivation) {
  engine::World w;
  Journal j;
  Recorder* r = addRecorder(w, j, "r");
  r->gameObject().setActive(false);
  r->gameObject().setActive(true);
  // No frame runs here, hence no start.
  EXPECT_EQ(j.take(), (Lines{"r.awake", "r.onEnable", "r.onDisable", "r.onEnable"}));
}

TEST(Lifecycle, DisabledComponentIsCreatedButNotEnabled) {
  engine::World w;
  Journal j;
  engine::GameObject* go = w.createObject("r");
  // Holds awake back until the journal, the label and the enabled flag are set.
  go->setActive(false);
  auto* r = go->addComponent<Recorder>();
  r->journal = &j;
  r->label = "r";
  r->setEnabled(false);
  go->setActive(true);
  w.runFrame(kStep);
  // awake follows the object's activation alone; onEnable and start wait for the component to be
  // enabled.
  EXPECT_EQ(j.take(), (Lines{"r.awake"}));
  r->setEnabled(true);
  w.runFrame(kStep);
  EXPECT_EQ(j.take(), (Lines{"r.onEnable", "r.start", "r.fixedUpdate", "r.update", "r.lateUpdate"}));
}

class Thrower : public engine::Component {
 public:
  void update() override { throw engine::NullReference(); }
};

TEST(Lifecycle, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
  engine::World w;
  Journal j;
  // Created before the recorder, so after.update shows that the loop went on past the throw.
  w.createObject("bad")->addComponent<Thrower>();
  addRecorder(w, j, "after");
  w.runFrame(kStep);
  EXPECT_TRUE(w.log().contains("Null Reference Exception: Object reference not set to an instance of an object"));
  Lines lines = j.take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "after.update"), lines.end());
}

}  // namespace
