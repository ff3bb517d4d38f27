#include "app/web/page_query.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

// The JavaScript inside EM_JS is not C++: the formatter would break it.
// clang-format off
EM_JS(char*, nr_query_values, (const char* name), {
  const text = new URLSearchParams(window.location.search).getAll(UTF8ToString(name)).join("\n");
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

namespace web {

std::vector<std::string> pageQueryValues(const std::string& name) {
  char* joined = nr_query_values(name.c_str());
  std::vector<std::string> out;
  std::istringstream in(joined ? joined : "");
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  std::free(joined);
  return out;
}

}  // namespace web
