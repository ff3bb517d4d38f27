/*
 * Reads the clip list in two stages. The document as a whole must be JSON with a "clips" array, or
 * the result is one problem and no clips. After that each entry is judged alone, so a bad one
 * costs only itself, and clips keep the order of the list.
 */
#include "platform/audio/sound_list.h"

#include "engine/json_text.h"

namespace platform {

SoundList parseSoundList(const std::string& text, const std::string& where) {
  SoundList list;
  engine::JsonParse parsed = engine::parseJsonText(text);
  if (!parsed.ok()) {
    list.problems.push_back(where + ": " + parsed.error);
    return list;
  }
  const nlohmann::json& doc = parsed.value;
  // The order matters: operator[] on a const json object is undefined for a missing key, so
  // contains() has to pass first.
  if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array()) {
    list.problems.push_back(where + ": expected {\"clips\": [...]}");
    return list;
  }
  const nlohmann::json& clips = doc["clips"];
  for (size_t i = 0; i < clips.size(); ++i) {
    const nlohmann::json& c = clips[i];
    std::string at = where + ": clips[" + std::to_string(i) + "]";
    if (!c.is_object() || !c.contains("name") || !c["name"].is_string() || !c.contains("file") ||
        !c["file"].is_string()) {
      list.problems.push_back(at + ": needs \"name\" and \"file\" strings");
      continue;
    }
    SoundEntry e{c["name"].get<std::string>(), c["file"].get<std::string>(), false};
    // The list names files beside it; a path that climbs out is refused.
    if (e.file.empty() || e.file.find("..") != std::string::npos || e.file.front() == '/') {
      list.problems.push_back(at + ": file " + engine::writeJson(c["file"]) + " is not a file beside the list");
      continue;
    }
    // A bad "loop" is reported but keeps the entry, with the false set above.
    if (c.contains("loop")) {
      if (!c["loop"].is_boolean()) {
        list.problems.push_back(at + ": \"loop\" must be true or false; the clip plays once");
      } else {
        e.loop = c["loop"].get<bool>();
      }
    }
    list.clips.push_back(e);
  }
  return list;
}

}  // namespace platform
