// numberrun in a browser page: the game on the page's canvas, with hooks for the page's script.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <string.h>

#include <iostream>
#include <string>

#include "app/web/web_game.h"

namespace {

void runFrame(void* game) { static_cast<web::WebGame*>(game)->frame(); }

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* game) {
  static_cast<web::WebGame*>(game)->setHidden(e->hidden);
  return EM_FALSE;
}

// Text handed to the page's script, which frees it.
char* handOver(const std::string& text) { return strdup(text.c_str()); }
// Stored strings and names may hold bytes that are not UTF-8; they reach the page replaced.
char* handOver(const nlohmann::json& value) {
  return handOver(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* nr_state(web::WebGame* game) { return handOver(game->state()); }

EMSCRIPTEN_KEEPALIVE char* nr_button_at(web::WebGame* game, double cssX, double cssY) {
  return handOver(game->buttonAt(cssX, cssY));
}

EMSCRIPTEN_KEEPALIVE char* nr_buttons(web::WebGame* game) { return handOver(game->buttons()); }

EMSCRIPTEN_KEEPALIVE char* nr_peek(web::WebGame* game, const char* path) { return handOver(game->peek(path)); }

EMSCRIPTEN_KEEPALIVE char* nr_frame_times(web::WebGame* game) { return handOver(game->takeFrameTimes()); }

}  // extern "C"

// The JavaScript inside EM_JS and EM_ASM is not C++: the formatter would break it ("!==").
// clang-format off
int main() {
  // Lives as long as the page: the main loop outlasts main().
  auto* game = new web::WebGame();
  if (!game->start()) {
    std::cerr << game->why() << "\n";
    EM_ASM({ if (Module.numberrunFailed) Module.numberrunFailed(UTF8ToString($0)); }, game->why().c_str());
    return 1;
  }
  EM_ASM({ if (Module.numberrunStarted) Module.numberrunStarted($0); }, game);
  emscripten_set_visibilitychange_callback(game, EM_FALSE, onVisibility);
  emscripten_set_main_loop_arg(runFrame, game, 0, EM_FALSE);
  return 0;
}
// clang-format on
