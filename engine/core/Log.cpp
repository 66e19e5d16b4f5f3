/*
 * Stamps each line with the clock values last set, keeps a bounded history that can be searched,
 * and mirrors lines to the file and stderr when enabled.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void Log::write(std::string_view text) {
  lines_.push_back({frame_, time_, std::string(text)});
  if (lines_.size() > kKeptLines) lines_.pop_front();
  if (file_.is_open()) {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "[%lld %.3f] ", static_cast<long long>(frame_), time_);
    file_ << stamp << text << '\n';
    // Flushing per line keeps the file current even if the process dies.
    file_.flush();
  }
  if (echo_) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

bool Log::openFile(const std::string& path) {
  file_.open(path, std::ios::out | std::ios::trunc);
  return file_.is_open();
}

bool Log::contains(std::string_view text) const { return count(text) > 0; }

// Counts matching lines, not occurrences within them.
int Log::count(std::string_view text) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.text.find(text) != std::string::npos;
  }));
}

}  // namespace engine
