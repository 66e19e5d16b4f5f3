// The program's flags.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  bool headless = false;
  bool validate = false;
  std::string scene;  // empty: the start-up scene
  std::optional<int> episode;
  std::optional<int> level;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  std::string dataDir;
  std::uint64_t seed = 1;
  std::string logFile;
  std::string scriptFile;
  std::string screenshotFile;
};

// Parses argv; on a bad flag returns nothing and sets `error` to a message naming the flag.
std::optional<AppOptions> parseAppOptions(const std::vector<std::string>& args, std::string& error);
std::string appUsage();
