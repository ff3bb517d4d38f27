#pragma once
// The console: every line is kept in order so tests and scenarios can read it back.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  void info(const std::string& text) { write(LogLevel::Info, text); }
  void warning(const std::string& text) { write(LogLevel::Warning, text); }
  void error(const std::string& text) { write(LogLevel::Error, text); }
  void write(LogLevel level, const std::string& text);

  const std::vector<LogLine>& lines() const { return lines_; }
  std::vector<std::string> texts() const;
  bool contains(const std::string& text) const;
  size_t count(const std::string& text) const;
  void clear() { lines_.clear(); }
  // An extra destination, e.g. the terminal of the desktop game.
  void setSink(std::function<void(const LogLine&)> sink) { sink_ = std::move(sink); }

 private:
  std::vector<LogLine> lines_;
  std::function<void(const LogLine&)> sink_;
};

}  // namespace engine
