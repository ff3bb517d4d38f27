#include "engine/content_cache.h"

namespace engine {

std::shared_ptr<const JsonParse> ContentCache::parse(const std::string& path, const std::string& text) {
  Entry& e = entries_[path];
  if (!e.parsed || e.text != text) {
    e.text = text;
    e.parsed = std::make_shared<const JsonParse>(parseContent(text));
  }
  return e.parsed;
}

}  // namespace engine
