#include "platform/browser/local_storage.h"

#include <emscripten.h>
#include <stdlib.h>

#include <nlohmann/json.hpp>

// The JavaScript inside EM_JS and EM_ASM is not C++: the formatter would break it ("!==").
// clang-format off
// Both return text the caller frees: the items as a JSON object, or why a write failed.
// Each item is read on its own: a key or value holding a lone UTF-16 surrogate has no UTF-8
// form (and would make the whole object unreadable), so it is passed on as a "?:" text that the
// settings store reports and reads as the key's default, and every other item keeps its value.
EM_JS(char*, nr_local_storage_read_all, (const char* prefix), {
  function wellFormed(s) {
    for (var j = 0; j < s.length; ++j) {
      var c = s.charCodeAt(j);
      if (c >= 0xD800 && c <= 0xDBFF) {
        var d = j + 1 < s.length ? s.charCodeAt(j + 1) : 0;
        if (d >= 0xDC00 && d <= 0xDFFF) {
          ++j;
          continue;
        }
        return false;
      }
      if (c >= 0xDC00 && c <= 0xDFFF) return false;
    }
    return true;
  }
  var p = UTF8ToString(prefix);
  var unreadable = "?:a text with a lone UTF-16 surrogate, which has no UTF-8 form";
  var items = {};
  var count = 0;
  try {
    count = localStorage.length;
  } catch (e) {
  }
  for (var i = 0; i < count; ++i) {
    try {
      var k = localStorage.key(i);
      if (k === null || !k.startsWith(p)) continue;
      if (!wellFormed(k)) {
        items[p + "(key " + i + ", unreadable)"] = unreadable;
        continue;
      }
      var v = localStorage.getItem(k);
      if (v !== null) items[k] = wellFormed(v) ? v : unreadable;
    } catch (e) {
    }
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
    // `why` stays empty on success; a full storage typically gives "QuotaExceededError".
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
  // The final false makes bad JSON a discarded value instead of an exception, and is_object() then
  // rejects it.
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
