#pragma once
// Parsed content files kept for the life of the world (or of every world that shares the cache):
// a level reload neither reads nor parses its files again.
#include <map>
#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/json_text.h"

namespace engine {

class ContentCache {
 public:
  // The parse of `text`, the content of `path` (see parseContent).
  std::shared_ptr<const JsonParse> parse(const std::string& path, const std::string& text);
  // The parse of the content at `path`, read from `assets` the first time; null while it cannot
  // be read (so a file that appears later is found).
  std::shared_ptr<const JsonParse> read(const AssetSource& assets, const std::string& path);

 private:
  struct Entry {
    std::string text;
    std::shared_ptr<const JsonParse> parsed;
  };
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
