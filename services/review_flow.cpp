/*
 * Simulates the store's review request and prompt with world timers and a dialog. The two calls
 * are independent here: the request only reports requestError, and the launch shows the prompt
 * whatever that answer was.
 */
#include "services/review_flow.h"

#include <memory>

#include "engine/engine.h"
#include "services/analytics_platform.h"
#include "services/service_of.h"
#include "services/stand_in_dialog.h"

namespace services {

void ReviewFlow::requestReviewFlow(engine::World& world, std::function<void(const std::string&)> done) {
  ++requestsMade;
  // Answered on the next frame, also while the game is paused.
  world.after(0, [this, done] { done(requestError); });
}

void ReviewFlow::launchReviewFlow(engine::World& world, std::function<void()> done) {
  ++promptsShown;
  serviceOf<ReviewPlatform>(world).requests.push_back(world.time().time);
  auto prompt = std::make_shared<engine::Ref<engine::GameObject>>();
  // The buttons and the timeout share this closure, which reads prompt only when run, after
  // openDialog has filled it.
  auto close = [&world, prompt, done] {
    world.destroy(prompt->get());
    if (done) done();
  };
  DialogContent content;
  content.name = "ReviewPrompt";
  content.title = "Enjoying Number Run?";
  content.body = "Tap a star to rate it on the store.\n* * * * *";
  content.buttons = {{"NotNow", "Not now", close}, {"Submit", "Submit", close}};
  *prompt = openDialog(world, content);
  world.after(promptSeconds, close, prompt->get());
}

}  // namespace services
