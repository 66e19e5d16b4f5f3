// Drives a run from an input script: one command a line, '#' comments. Commands act only through
// the input layer a person uses (joystick axes, taps on UI buttons, drags, keys) and check what
// the player would see (objects shown, the scene, the level's outcome, saved progress).
//
//   wait S                      hold S seconds of game time (unscaled while time is stopped)
//   wait_until far|near TARGET M [from OBJECT] [timeout S]
//                               wait until TARGET is more (far) or less (near) than M metres from the
//                               child, or from OBJECT; fails after S seconds (60); a decided level ends it
//   press TARGET                tap the active UI button at TARGET (closing a full-screen ad first)
//   tap X Y                     tap the screen at pixel X, Y (origin top-left): what no button covers,
//                               such as an ad's close button
//   key NAME                    press a key: back, use, hide, door, sprint, pause, or a letter/digit
//                               (a letter or digit is typed text too)
//   hold move X Y S             joystick axes X Y for S seconds
//   hold sprint S               hold the run button for S seconds
//   drag DX DY                  a look drag of DX, DY pixels
//   walk_to TARGET R [LIMIT]    steer along a nav path until within R metres (gives up after LIMIT s, 60)
//                               a closed door on the way is opened with the door key, as a player does
//   look_at TARGET              turn the view toward TARGET
//   expect outcome won|failed|none [within S]
//   expect active|inactive TARGET [within S]
//   expect pref KEY VALUE
//   expect scene NAME [within S]
//   expect timescale N [within S]   game time's speed (0 while a lesson or the pause stops it)
//
// TARGET: an object path from the scene root, tag:NAME, type:NAME or name:NAME.
// Numbers are at most 1000000 in size; seconds and metres are not negative; a pref VALUE is an int.
// A script needs at least one command.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class SceneObject;
}  // namespace engine

struct ScriptCommand {
  int line = 0;
  std::vector<std::string> words;
};

// What the driver needs of the game and the input layer, so that it stays testable. Input hooks
// are called before the frame they affect.
struct ScriptHooks {
  enum class Steer { Steering, Arrived, NoPath };
  std::function<std::string(engine::Engine&)> outcome;  // "won", "failed", "none"
  std::function<void(engine::Engine&, float x, float y)> axes;
  std::function<void(engine::Engine&, const std::string& key, bool down)> key;  // false: unknown key
  std::function<void(engine::Engine&, float x, float y, bool down)> pointer;   // pixels, top-left origin
  // The screen point of an active, interactable UI button; false with the reason otherwise.
  std::function<bool(engine::Engine&, engine::SceneObject& button, float& x, float& y, std::string& why)> buttonPoint;
  // Where a look drag starts: a point of the game view that no UI element covers.
  std::function<void(engine::Engine&, float& x, float& y)> lookDragPoint;
  // Joystick axes that walk the child toward the target along a nav path, and how far it still is.
  std::function<Steer(engine::Engine&, engine::SceneObject& target, float radius, float& x, float& y, float& left)>
      steer;
  // The drag, in pixels, that would turn the view to face the target.
  std::function<bool(engine::Engine&, engine::SceneObject& target, float& dx, float& dy)> lookToward;
  std::function<bool(const std::string& key)> knownKey;
  // The child the player steers, which wait_until measures from.
  std::function<engine::SceneObject*(engine::Engine&)> player;
  // The close control of a full-screen ad on screen now (false: none is up). `press` taps it
  // first, as a player does, then presses its button.
  std::function<bool(engine::Engine&, float& x, float& y)> adCloseControl;
};

class ScriptDriver {
 public:
  enum class Status { Running, Passed, Failed };

  // Reads and checks a script; a bad command or number is an error naming the line.
  static std::unique_ptr<ScriptDriver> load(const std::string& path, ScriptHooks hooks, std::string& error);
  static std::unique_ptr<ScriptDriver> parse(const std::string& text, const std::string& name, ScriptHooks hooks,
                                             std::string& error);

  // Before each frame: feeds this frame's input. After each frame: advances clocks and checks.
  void beforeFrame(engine::Engine& e);
  void afterFrame(engine::Engine& e);
  Status status() const { return status_; }
  const std::string& message() const { return message_; }

  // Finds TARGET among the active objects (tag:, type:, name: or a path).
  static engine::SceneObject* findTarget(engine::Engine& e, const std::string& target);

 private:
  ScriptDriver(std::string name, std::vector<ScriptCommand> commands, ScriptHooks hooks);
  void fail(const std::string& why);
  void next();
  bool checkExpectation(engine::Engine& e, const ScriptCommand& c, std::string& why);
  void runCommand(engine::Engine& e, const ScriptCommand& c);
  void waitUntil(engine::Engine& e, const std::vector<std::string>& w);

  std::string name_;
  std::vector<ScriptCommand> commands_;
  ScriptHooks hooks_;
  std::size_t current_ = 0;
  bool started_ = false;  // the current command has seen a frame begin
  double elapsed_ = 0;    // seconds the current command has run
  int phase_ = 0;       // per-command step counter (taps, drags)
  float pointerX_ = 0, pointerY_ = 0;
  Status status_ = Status::Running;
  std::string message_;
};
