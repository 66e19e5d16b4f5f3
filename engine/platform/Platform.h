// The app's place in the operating system: opening an address in the system browser, quitting,
// the app's pause and resume (window focus, a phone sending the app to the background), and the
// ad service (AdService.h), simulated on the desktop.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/platform/AdService.h"

namespace engine {

// Starts a program with its arguments as given, with no shell between. False with `error` when
// it cannot be started.
using ProgramLauncher = std::function<bool(const std::vector<std::string>& argv, std::string& error)>;

// An http:// or https:// address with a host, and no spaces or control characters.
bool isWebAddress(std::string_view address);

struct PlatformOptions {
  ProgramLauncher launcher;   // empty: posix_spawnp, children reaped each frame (tests inject one)
  bool simulatedAds = true;   // install the simulated ad provider as the AdService
};

class Platform : public EngineSystem {
 public:
  Platform(Engine& engine, PlatformOptions options);
  ~Platform() override;

  // Opens the address with "xdg-open <address>" (the address one argument, never through a
  // shell). Anything but an http(s) address is refused and logged; a launcher that fails is logged.
  bool openURL(std::string_view address);
  void setLauncher(ProgramLauncher launcher);

  void quit();
  // Called by the window (focus) and, on a phone, the app lifecycle. Raises onPause / onResume
  // once per change.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  Event onPause;
  Event onResume;

  // Problems of the ad settings file, "" when it was fine or absent.
  const std::string& adSettingsError() const { return adSettingsError_; }

  void frameBegin() override;

 private:
  bool spawn(const std::vector<std::string>& argv, std::string& error);

  Engine& engine_;
  ProgramLauncher launcher_;
  std::vector<int> children_;  // started programs not yet reaped
  bool paused_ = false;
  std::string adSettingsError_;
  std::shared_ptr<char> alive_ = std::make_shared<char>(0);  // expires with the platform
  friend Platform& installPlatform(Engine&, PlatformOptions);
};

// Adds the platform system and services (Platform, and AdService unless the options say not);
// the ad settings are read from <assetDir>/settings/ads.json.
Platform& installPlatform(Engine& engine, PlatformOptions options = {});
// The engine's platform: false (and a log line) when none is installed.
bool openURL(Engine& engine, std::string_view address);

}  // namespace engine
