#pragma once
// Parsed content files kept for the life of the world: a level reload reads its files again but
// parses only those whose text changed.
#include <map>
#include <memory>
#include <string>

#include "engine/json_text.h"

namespace engine {

class ContentCache {
 public:
  // The parse of `text`, the content of `path` (see parseContent).
  std::shared_ptr<const JsonParse> parse(const std::string& path, const std::string& text);

 private:
  struct Entry {
    std::string text;
    std::shared_ptr<const JsonParse> parsed;
  };
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
