/*
 * Appends console lines, trims the oldest, passes each new one to the sink and looks up lines by
 * exact text.
 */
#include "engine/log.h"

#include <algorithm>

namespace engine {

void Log::write(LogLevel level, const std::string& text) {
  // Dropped in halves, so a line costs the same however long the session.
  if (kept_ > 0 && lines_.size() >= 2 * kept_) {
    // With kept_ at 500, a write that finds 1000 lines erases the oldest 500, then appends.
    size_t drop = lines_.size() - kept_;
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(drop));
    // Keeps written() from going backwards after a trim.
    dropped_ += drop;
  }
  lines_.push_back({level, text});
  if (sink_) sink_(lines_.back());
}

std::vector<std::string> Log::texts() const {
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (auto& l : lines_) out.push_back(l.text);
  return out;
}

bool Log::contains(const std::string& text) const { return count(text) > 0; }

size_t Log::count(const std::string& text) const {
  return static_cast<size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace engine
