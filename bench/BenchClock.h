// Clocks and memory figures the benchmarks report.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace bench {

inline double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Processor time of every thread of the process (the GL driver's and the sound decoder's too).
inline double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Processor time of the calling thread: the main thread's own work, which the machine's load does
// not stretch the way it stretches wall time.
inline double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A line of /proc/self/status in MiB ("VmHWM": peak resident, "RssAnon": private now); -1 if absent.
inline double statusMiB(const char* key) {
  double kib = -1;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    std::size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
      if (!std::strncmp(line, key, n) && line[n] == ':') kib = std::atof(line + n + 1);
    std::fclose(f);
  }
  return kib / 1024;
}

}  // namespace bench
