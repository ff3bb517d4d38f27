#include "platform/browser/new_tab_opener.h"

#include <emscripten.h>

#include "engine/quoting.h"
#include "platform/links/new_tab_policy.h"

// The JavaScript inside EM_JS and EM_ASM is not C++: the formatter would break it ("!==").
// clang-format off
// noopener: the opened page gets no handle back to the game's window.
EM_JS(void, nr_open_new_tab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

namespace platform {

void NewTabOpener::openUrl(const std::string& url) {
  std::string why = newTabRefusal(url);
  if (why.empty()) {
    nr_open_new_tab(url.c_str());
    return;
  }
  if (report_) report_("refused to open " + engine::quoteText(url.substr(0, 200)) + ": " + why);
}

}  // namespace platform
// clang-format on
