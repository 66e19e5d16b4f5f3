/*
 * Turns a JSON file of ad settings into an AdSettings value and checks each key strictly.
 * Top-level keys are handled in one loop and the nested "simulated" object in a second; both write
 * to the same local copy and add to the same list of problems, so one run can report several
 * mistakes at once. The caller's value is replaced at the end, and just when that list is empty.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/platform/AdService.h"
#include "engine/scene/JsonText.h"

namespace engine {

namespace {
constexpr double kMaxSimulatedSeconds = 3600;  // an hour: beyond any test, and within float range
}  // namespace

bool loadAdSettings(const std::string& path, AdSettings& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;  // no settings: every identifier empty, which the simulated provider accepts
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json root;
  if (std::string problem; !parseJson(text, root, problem)) {
    error = path + ": not valid JSON at " + problem;
    return false;
  }
  if (!root.is_object()) {
    error = path + ": expected a JSON object of settings";
    return false;
  }

  AdSettings s;
  std::vector<std::string> problems;
  // nearestName searches `known`, so each caller passes the keys valid at its own level; an empty
  // result drops the hint.
  auto unknown = [&](const std::string& where, const std::string& key, const std::vector<std::string>& known) {
    std::string hint = nearestName(key, known);
    problems.push_back(where + key + ": unknown setting" + (hint.empty() ? "" : " (did you mean \"" + hint + "\"?)"));
  };
  const std::vector<std::pair<const char*, std::string AdSettings::*>> ids = {
      {"appId", &AdSettings::appId},           {"bannerId", &AdSettings::bannerId},
      {"interstitialId", &AdSettings::interstitialId}, {"rewardedId", &AdSettings::rewardedId},
      {"videoGameId", &AdSettings::videoGameId}};
  // This list feeds the spelling hint alone. A key handled by its own branch below has to be named
  // here as well, or it is not suggested.
  std::vector<std::string> topKeys = {"simulated", "provider", "interstitialMinSeconds"};
  for (auto& [name, member] : ids) topKeys.push_back(name);

  for (auto& [key, value] : root.items()) {
    if (key == "simulated") continue;
    if (key == "provider") {
      // Comparing the JSON value itself also rejects a non-string such as 3, so get<std::string>()
      // runs just on one of the two accepted strings.
      if (value != "simulated" && value != "none") problems.push_back("/provider: expected \"simulated\" or \"none\", found " + value.dump());
      else s.provider = value.get<std::string>();
      continue;
    }
    if (key == "interstitialMinSeconds") {
      // is_number() has to come first: get<double>() throws on a string or an object.
      if (!value.is_number() || value.get<double>() < 0) problems.push_back("/interstitialMinSeconds: expected seconds (a number >= 0), found " + value.dump());
      else s.interstitialMinSeconds = value.get<float>();
      continue;
    }
    auto it = std::find_if(ids.begin(), ids.end(), [&](auto& p) { return key == p.first; });
    if (it == ids.end()) unknown("/", key, topKeys);
    else if (!value.is_string()) problems.push_back("/" + key + ": expected a string, found " + shortPrefix(value.dump()));
    else s.*(it->second) = value.get<std::string>();
  }
  if (auto sim = root.find("simulated"); sim != root.end()) {
    if (!sim->is_object()) problems.push_back("/simulated: expected an object, found " + shortPrefix(sim->dump()));
    else {
      const std::vector<std::string> simKeys = {"loadSeconds", "interstitialFails", "rewardedFails", "rewardedPlaySeconds"};
      for (auto& [key, value] : sim->items()) {
        std::string where = "/simulated/" + key;
        if (key == "loadSeconds" || key == "rewardedPlaySeconds") {
          // The range is tested as double, before the narrowing to float: 3600 passes, 3600.5 is a
          // problem.
          if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > kMaxSimulatedSeconds)
            problems.push_back(where + ": expected seconds (a number from 0 to 3600), found " + shortPrefix(value.dump()));
          else (key == "loadSeconds" ? s.loadSeconds : s.rewardedPlaySeconds) = value.get<float>();
        } else if (key == "interstitialFails" || key == "rewardedFails") {
          if (!value.is_boolean()) problems.push_back(where + ": expected true or false, found " + shortPrefix(value.dump()));
          else (key == "interstitialFails" ? s.interstitialFails : s.rewardedFails) = value.get<bool>();
        } else {
          unknown("/simulated/", key, simKeys);
        }
      }
    }
  }
  if (!problems.empty()) {
    // The separator is chosen by whether `error` is still empty, so text left in it by the caller
    // has to go first.
    error.clear();
    for (const std::string& p : problems) error += (error.empty() ? "" : "\n") + path + ": " + p;
    return false;
  }
  out = s;
  return true;
}

}  // namespace engine
