// Frame times and lengths of play that would hang or break a run are refused up front.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_names.h"
#include "tests/support/sim_command.h"

namespace {

// One row is one full command line and the text its refusal must contain; `message` is matched as
// a part of the output, so other lines may surround it.
struct BadFlag {
  const char* name;
  const char* args;
  const char* message;
};

// The rows keep two kinds of refusal apart. "nan", "inf" and "1e6" are read as numbers and fail
// the range check, while "fast" fails earlier, as no number at all.
const BadFlag kBadFlags[] = {
    {"FrameTimeNaN", "--frame-time nan levels", "--frame-time: \"nan\" is out of range"},
    {"FrameTimeInfinite", "--frame-time inf scenario x.json", "--frame-time: \"inf\" is out of range"},
    {"FrameTimeZero", "--frame-time 0 play", "--frame-time: \"0\" is out of range"},
    {"FrameTimeNegative", "--frame-time -0.1 levels", "--frame-time: \"-0.1\" is out of range"},
    {"FrameTimeHuge", "--frame-time 1e6 levels", "--frame-time: \"1e6\" is out of range"},
    {"FrameTimeText", "--frame-time fast levels", "--frame-time: \"fast\" is not a number of seconds"},
    {"LevelSecondsNaN", "levels --seconds nan", "--seconds: \"nan\" is out of range"},
    {"LevelSecondsZero", "levels --seconds 0", "--seconds: \"0\" is out of range"},
    {"PlaySecondsNegative", "play --seconds -5", "--seconds: \"-5\" is out of range"},
    {"PlaySecondsHuge", "play --seconds 1e300", "--seconds: \"1e300\" is out of range"},
};

class SimTimeFlags : public testing::TestWithParam<BadFlag> {};

TEST_P(SimTimeFlags, RefusedWithAMessageAndExitTwo) {
  test::Result r = test::runSim(GetParam().args);
  EXPECT_EQ(r.code, 2) << r.out;
  // The output is streamed into both checks, so a failing row shows what the run really printed.
  EXPECT_NE(r.out.find(GetParam().message), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, SimTimeFlags, testing::ValuesIn(kBadFlags), test::ByName());

}  // namespace
