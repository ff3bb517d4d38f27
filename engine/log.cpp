/*
 * Appends console lines, trims the oldest and searches those still held.
 */
#include "engine/log.h"

#include <algorithm>

#include "engine/latest_records.h"

namespace engine {

void Log::write(LogLevel level, const std::string& text) {
  // Trimming precedes the append: with 500 kept, a write that finds 1000 lines leaves 501.
  dropped_ += dropOldest(lines_, kept_);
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

// Matches whole lines, not parts of them.
size_t Log::count(const std::string& text) const {
  return static_cast<size_t>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace engine
