/*
 * Keeps one parse per path and hands it out as a shared pointer, so a replaced parse lives on for
 * whoever still holds it.
 */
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

std::shared_ptr<const JsonParse> ContentCache::read(const AssetSource& assets, const std::string& path) {
  auto found = entries_.find(path);
  // A hit is returned without looking at the source again.
  if (found != entries_.end() && found->second.parsed) return found->second.parsed;
  auto text = assets.readText(path);
  return text ? parse(path, *text) : nullptr;
}

}  // namespace engine
