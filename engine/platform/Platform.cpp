/*
 * Connects the engine to the desktop: it checks web addresses and opens them in a child process,
 * forwards pause and quit, and wires up ads and focus events. installPlatform builds the Platform,
 * reads the ad settings and may add the simulated provider. An address passes isWebAddress, then
 * goes to the launcher or to spawn, which records the child's pid; frameBegin later collects the
 * exit status and logs a failure. With spawn, a true result from openURL therefore means that the
 * program started, not that a page opened.
 */
#include "engine/platform/Platform.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/input/Input.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/ui/Ui.h"

extern char** environ;

namespace engine {

namespace {

// The address as it may appear in a log line: control characters shown as '?', long ones cut.
std::string printable(std::string_view s) {
  std::string out;
  // The cast matters where char is signed: without it, bytes from 0x80 up would be negative,
  // compare below 0x20 and turn UTF-8 text into '?'.
  for (char c : s.substr(0, 200)) out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c);
  if (s.size() > 200) out += "...";
  return out;
}

// Just `s` is lowered, so `prefix` has to be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool isWebAddress(std::string_view address) {
  std::size_t schemeLength = startsWithNoCase(address, "https://") ? 8 : startsWithNoCase(address, "http://") ? 7 : 0;
  if (schemeLength == 0) return false;
  for (char c : address)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  std::string_view rest = address.substr(schemeLength);
  std::size_t hostEnd = rest.find_first_of("/?#");
  return !rest.substr(0, hostEnd).empty();
}

Platform::Platform(Engine& engine, PlatformOptions options) : engine_(engine), launcher_(std::move(options.launcher)) {}

Platform::~Platform() = default;  // programs still running are left to the system

void Platform::setLauncher(ProgramLauncher launcher) { launcher_ = std::move(launcher); }

bool Platform::openURL(std::string_view address) {
  if (!isWebAddress(address)) {
    engine_.log().write("openURL: refused \"" + printable(address) + "\": only http:// and https:// addresses are opened");
    return false;
  }
  std::vector<std::string> argv{"xdg-open", std::string(address)};
  std::string error;
  bool started = launcher_ ? launcher_(argv, error) : spawn(argv, error);
  if (!started) engine_.log().write("openURL: could not open \"" + printable(address) + "\": " + error);
  return started;
}

bool Platform::spawn(const std::vector<std::string>& argv, std::string& error) {
  // The pointers refer into `argv`, which outlives the call, and the array needs its closing null.
  // `argv` must not be empty, since args[0] names the program.
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  // posix_spawnp returns the error number itself, so the text is made from rc and not from errno.
  if (rc != 0) {
    error = rc == ENOENT ? argv[0] + " is not installed" : argv[0] + ": " + std::strerror(rc);
    return false;
  }
  children_.push_back(pid);
  return true;
}

void Platform::frameBegin() {
  std::erase_if(children_, [&](int pid) {
    int status = 0;
    // WNOHANG makes waitpid return 0 at once for a child still running, so the frame does not
    // block and the pid stays listed for the next one.
    if (waitpid(pid, &status, WNOHANG) != pid) return false;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      engine_.log().write("openURL: xdg-open failed (status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
    return true;
  });
}

void Platform::quit() { engine_.quit(); }

void Platform::setPaused(bool paused) {
  if (paused == paused_) return;
  // Set before the event is raised, so a handler that asks paused() gets the new state.
  paused_ = paused;
  engine_.log().write(paused ? "app paused" : "app resumed");
  (paused ? onPause : onResume).raise();
}

Platform& installPlatform(Engine& engine, PlatformOptions options) {
  // A second call returns the platform already there and ignores its options.
  if (Platform* existing = engine.system<Platform>()) return *existing;
  bool simulated = options.simulatedAds;
  Platform& platform = engine.addSystem(std::make_unique<Platform>(engine, std::move(options)));
  engine.setService<Platform>(&platform);

  AdSettings settings;
  std::string error;
  if (!loadAdSettings(engine.assetDir() + "/settings/ads.json", settings, error)) {
    platform.adSettingsError_ = error;
    engine.log().write("ads: " + error);
  }
  if (simulated && settings.provider == "none") engine.log().write("ads: provider \"none\" in the ad settings, no ads are shown");
  if (simulated && settings.provider == "simulated") {
    SimulatedAds& ads = engine.addSystem(std::make_unique<SimulatedAds>(engine, settings));
    engine.setService<AdService>(&ads);
    // The ad card lies over every canvas: it takes the taps, not the buttons under it.
    if (UiSystem* ui = engine.system<UiSystem>()) ui->setScreenCover([&ads] { return ads.coversScreen(); });
  }

  // Window focus is the desktop's pause and resume. The token keeps a late event from reaching
  // a platform that is gone (the input service may outlive it).
  if (Input* input = engine.service<Input>()) {
    // A weak pointer, since a shared one held by the handler would itself keep the token alive.
    std::weak_ptr<char> alive = platform.alive_;
    Platform* p = &platform;
    input->onFocusLost.add(p, 1, [alive, p] { if (!alive.expired()) p->setPaused(true); });
    input->onFocusGained.add(p, 1, [alive, p] { if (!alive.expired()) p->setPaused(false); });
  }
  return platform;
}

bool openURL(Engine& engine, std::string_view address) {
  if (Platform* p = engine.system<Platform>()) return p->openURL(address);
  engine.log().write("openURL: no platform installed; \"" + printable(address) + "\" not opened");
  return false;
}

}  // namespace engine
