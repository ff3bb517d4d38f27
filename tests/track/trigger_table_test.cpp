// The contact entry's table of trigger rules: every known tag has one rule or is ignored on
// purpose, so a tag added to the game cannot silently do nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/trigger_controller.h"

namespace {

TEST(TriggerTable, EveryKnownTagHasOneRuleOrIsIgnored) {
  const std::vector<std::string> problems = track::TriggerController::triggerRuleProblems();
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
