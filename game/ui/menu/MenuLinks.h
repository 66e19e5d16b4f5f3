// The outside pages the menu's link buttons open. They are build settings, read from
// <assets>/settings/links.json ({"privacyPolicy": "...", "facebook": "...", "twitter": "..."});
// a missing file leaves every address empty, and an empty address opens nothing.
#pragma once

#include <string>

namespace engine {
class Engine;
}

struct MenuLinks {
  std::string privacyPolicy;
  std::string facebook;
  std::string twitter;

  // Problems (unreadable JSON, a value that is not text) go to `error`, naming the file.
  static MenuLinks load(const engine::Engine& engine, std::string& error);
};
