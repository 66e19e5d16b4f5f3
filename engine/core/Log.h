// The game's log: plain lines stamped with the frame and game time. Lines are kept in memory for
// tests and optionally written to a file (--log) or echoed to stderr.
#pragma once

#include <cstdint>
#include <deque>
#include <fstream>
#include <string>
#include <string_view>

namespace engine {

struct LogLine {
  std::int64_t frame;
  double time;
  std::string text;
};

class Log {
 public:
  void write(std::string_view text);
  // Frame and time stamps come from whoever owns the clock.
  void setClock(std::int64_t frame, double time) { frame_ = frame; time_ = time; }
  bool openFile(const std::string& path);
  void setEcho(bool echo) { echo_ = echo; }

  const std::deque<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;
  int count(std::string_view text) const;
  void clear() { lines_.clear(); }

 private:
  static constexpr std::size_t kKeptLines = 20000;
  std::deque<LogLine> lines_;
  std::ofstream file_;
  bool echo_ = false;
  std::int64_t frame_ = 0;
  double time_ = 0;
};

}  // namespace engine
