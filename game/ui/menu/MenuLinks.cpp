/*
 * Reads the link addresses from a JSON settings file into a MenuLinks. Each failure returns what
 * has been read so far, with a message in `error`, so the caller can always use the result.
 */
#include "game/ui/menu/MenuLinks.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/scene/JsonText.h"

MenuLinks MenuLinks::load(const engine::Engine& engine, std::string& error) {
  MenuLinks links;
  const std::string path = engine.assetDir() + "/settings/links.json";
  std::ifstream in(path);
  // A missing file is a normal case: no message is set.
  if (!in) return links;
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json root;
  if (std::string problem; !engine::parseJson(text.str(), root, problem)) {
    error = path + ": not valid JSON at " + problem;
    return links;
  }
  if (!root.is_object()) {
    error = path + ": expected a JSON object of addresses";
    return links;
  }
  // An absent key is fine, and a wrong type does not stop the other keys. If "facebook" and
  // "twitter" both hold numbers, `error` gets two messages joined by "; ".
  auto read = [&](const char* key, std::string& into) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (it->is_string()) into = it->get<std::string>();
    else error += (error.empty() ? "" : "; ") + path + ": \"" + key + "\" must be text";
  };
  read("privacyPolicy", links.privacyPolicy);
  read("facebook", links.facebook);
  read("twitter", links.twitter);
  return links;
}
