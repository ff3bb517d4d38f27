#include "platform/browser/local_storage.h"

#include <emscripten.h>
#include <stdlib.h>

#include <nlohmann/json.hpp>

// The JavaScript inside EM_JS and EM_ASM is not C++: the formatter would break it ("!==").
// clang-format off
// Both return text the caller frees: the items as a JSON object, or why a write failed.
EM_JS(char*, nr_local_storage_read_all, (const char* prefix), {
  var p = UTF8ToString(prefix);
  var items = {};
  try {
    for (var i = 0; i < localStorage.length; ++i) {
      var k = localStorage.key(i);
      if (k !== null && k.startsWith(p)) items[k] = localStorage.getItem(k);
    }
  } catch (e) {
  }
  var text = JSON.stringify(items);
  var n = lengthBytesUTF8(text) + 1;
  var out = _malloc(n);
  stringToUTF8(text, out, n);
  return out;
});

EM_JS(char*, nr_local_storage_write, (const char* key, const char* text), {
  var why = "";
  try {
    localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
  } catch (e) {
    why = String(e && e.name ? e.name : e);
  }
  var n = lengthBytesUTF8(why) + 1;
  var out = _malloc(n);
  stringToUTF8(why, out, n);
  return out;
});

namespace platform {

namespace {

std::string take(char* text) {
  std::string s = text ? text : "";
  free(text);
  return s;
}

}  // namespace

std::map<std::string, std::string> LocalStorage::readAll(const std::string& prefix) const {
  std::map<std::string, std::string> out;
  auto items = nlohmann::json::parse(take(nr_local_storage_read_all(prefix.c_str())), nullptr, false);
  if (!items.is_object()) return out;
  for (auto it = items.begin(); it != items.end(); ++it)
    if (it.value().is_string()) out[it.key()] = it.value().get<std::string>();
  return out;
}

std::string LocalStorage::write(const std::string& key, const std::string& text) {
  return take(nr_local_storage_write(key.c_str(), text.c_str()));
}

}  // namespace platform
// clang-format on
