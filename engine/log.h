#pragma once
// The console: lines are kept in order so tests and scenarios can read them back. A long session
// keeps the latest lines only (at least `kept()`), so the console does not grow without end.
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
  // How many lines were ever written; lines()[0] is line number written() - lines().size().
  size_t written() const { return dropped_ + lines_.size(); }
  size_t kept() const { return kept_; }
  void setKept(size_t lines) { kept_ = lines; }
  std::vector<std::string> texts() const;
  bool contains(const std::string& text) const;
  size_t count(const std::string& text) const;
  void clear() {
    dropped_ += lines_.size();
    lines_.clear();
  }
  // An extra destination, e.g. the terminal of the desktop game.
  void setSink(std::function<void(const LogLine&)> sink) { sink_ = std::move(sink); }

 private:
  std::vector<LogLine> lines_;
  size_t dropped_ = 0;
  size_t kept_ = 500;
  std::function<void(const LogLine&)> sink_;
};

}  // namespace engine
