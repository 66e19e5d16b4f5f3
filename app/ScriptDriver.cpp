/*
 * Reads a text script, checks it as a whole and then plays it against the running game, one
 * command at a time. parse splits the lines into words and has checkCommand vet them, so the
 * running code can index words and convert numbers without checking again. On each frame
 * beforeFrame calls runCommand, which acts through the hooks and ends in next, in fail or in a
 * plain return that keeps the command for the following frame. afterFrame must follow each frame,
 * since it alone advances the clock that waits and limits are measured by. The command index,
 * clock and phase counter carry a command from frame to frame.
 */
#include "app/ScriptDriver.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/scene/JsonText.h"

namespace {

constexpr int kDragFrames = 10;          // a look drag is spread over this many frames
constexpr float kLookStepPixels = 40;    // the most a look_at turns per frame
constexpr double kLookAtLimit = 5;       // seconds before look_at gives up
constexpr double kWalkLimit = 60;
constexpr double kWaitUntilLimit = 60;
// Numbers of a script are seconds, metres, pixels or axes: anything larger is a typing error and
// would not convert to the game's float and int values.
constexpr double kLargestNumber = 1e6;

// Besides trailing characters this refuses the "inf" and "nan" that from_chars would read. The
// limit itself is allowed: 1000000 passes, 1000001 does not.
bool number(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && std::isfinite(out) && std::fabs(out) <= kLargestNumber;
}

// "1.5" fails because parsing stops at the point, and 2147483648 fails because it overflows a
// 32-bit int.
bool wholeNumber(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// For words that checkCommand has already passed, which is why the result of number() is ignored
// here.
double num(const std::string& s) {
  double v = 0;
  number(s, v);
  return v;
}

bool isKeyName(const std::string& k) {
  static const char* named[] = {"back", "use", "hide", "door", "sprint", "pause"};
  if (std::find(std::begin(named), std::end(named), k) != std::end(named)) return true;
  // isalnum is undefined for negative values, so the char is made unsigned first.
  return k.size() == 1 && std::isalnum(static_cast<unsigned char>(k[0]));
}

// Checks one command's words; returns an error text or "".
std::string checkCommand(const std::vector<std::string>& w) {
  auto n = w.size();
  auto isNum = [&](std::size_t i) {
    double v;
    return i < n && number(w[i], v);
  };
  auto isSeconds = [&](std::size_t i) { return isNum(i) && num(w[i]) >= 0; };
  // True when the command ends at word `at`, or when exactly a "within SECONDS" pair follows
  // there.
  auto within = [&](std::size_t at) {
    return n == at || (n == at + 2 && w[at] == "within" && isSeconds(at + 1));
  };
  int value = 0;
  // parse skips lines without words, so w[0] exists.
  const std::string& verb = w[0];
  if (verb == "wait") return n == 2 && isSeconds(1) ? "" : "usage: wait SECONDS";
  if (verb == "wait_until") {
    // wait_until far|near TARGET DIST [from OBJECT] [timeout S]
    std::size_t at = 4;
    // `at` moves past each optional clause found, and the command is valid only if it lands on the
    // word count. "wait_until near door 2 timeout 30" has 6 words: there is no "from" at 4,
    // "timeout" moves `at` to 6, and it matches. "from" has to come before "timeout".
    bool ok = n >= 4 && (w[1] == "far" || w[1] == "near") && isSeconds(3);
    if (ok && n >= at + 2 && w[at] == "from") at += 2;
    if (ok && n >= at + 2 && w[at] == "timeout" && isSeconds(at + 1)) at += 2;
    return ok && n == at ? "" : "usage: wait_until far|near TARGET METRES [from OBJECT] [timeout SECONDS]";
  }
  if (verb == "press") return n == 2 ? "" : "usage: press TARGET";
  if (verb == "tap") return n == 3 && isNum(1) && isNum(2) ? "" : "usage: tap X Y";
  if (verb == "key") return n == 2 && isKeyName(w[1]) ? "" : "usage: key back|use|hide|door|sprint|pause|LETTER|DIGIT";
  if (verb == "hold") {
    if (n >= 2 && w[1] == "move") return n == 5 && isNum(2) && isNum(3) && isSeconds(4) ? "" : "usage: hold move X Y SECONDS";
    if (n >= 2 && w[1] == "sprint") return n == 3 && isSeconds(2) ? "" : "usage: hold sprint SECONDS";
    return "usage: hold move X Y SECONDS | hold sprint SECONDS";
  }
  if (verb == "drag") return n == 3 && isNum(1) && isNum(2) ? "" : "usage: drag DX DY";
  if (verb == "walk_to")
    return (n == 3 || n == 4) && isSeconds(2) && (n == 3 || isSeconds(3)) ? "" : "usage: walk_to TARGET RADIUS [LIMIT]";
  if (verb == "look_at") return n == 2 ? "" : "usage: look_at TARGET";
  if (verb == "expect") {
    if (n >= 2 && w[1] == "outcome")
      return n >= 3 && (w[2] == "won" || w[2] == "failed" || w[2] == "none") && within(3)
                 ? ""
                 : "usage: expect outcome won|failed|none [within SECONDS]";
    if (n >= 2 && (w[1] == "active" || w[1] == "inactive"))
      return n >= 3 && within(3) ? "" : "usage: expect active|inactive TARGET [within SECONDS]";
    if (n >= 2 && w[1] == "pref")
      return n == 4 && wholeNumber(w[3], value) ? "" : "usage: expect pref KEY VALUE (a whole number in int range)";
    if (n >= 2 && w[1] == "scene") return n >= 3 && within(3) ? "" : "usage: expect scene NAME [within SECONDS]";
    if (n >= 2 && w[1] == "timescale")
      return n >= 3 && isNum(2) && within(3) ? "" : "usage: expect timescale N [within SECONDS]";
    return "usage: expect outcome|active|inactive|pref|scene|timescale ...";
  }
  return "unknown command \"" + engine::shortPrefix(verb) + "\"";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Loading

std::unique_ptr<ScriptDriver> ScriptDriver::load(const std::string& path, ScriptHooks hooks, std::string& error) {
  std::error_code ec;
  // On some platforms a folder can be opened as a stream and fails only on reading, so it is
  // caught here with a clearer message. The error_code overload keeps a bad path from throwing.
  if (std::filesystem::is_directory(path, ec)) {
    error = path + ": is a folder, not a script";
    return nullptr;
  }
  std::ifstream in(path);
  std::stringstream text;
  // An empty file sets the fail flag on text and not on in, so it goes on to parse and is reported
  // there as having no commands.
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    error = path + ": cannot read the script (" + std::generic_category().message(errno) + ")";
    return nullptr;
  }
  return parse(text.str(), path, std::move(hooks), error);
}

std::unique_ptr<ScriptDriver> ScriptDriver::parse(const std::string& text, const std::string& name,
                                                  ScriptHooks hooks, std::string& error) {
  std::vector<ScriptCommand> commands;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counts blank and comment lines too, so that messages match the line an editor shows.
    ++number;
    // Cuts at the first '#' anywhere in the line, so no word can contain one; splitting at white
    // space likewise means that a target cannot contain a space.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    ScriptCommand c{number, {}};
    for (std::string w; words >> w;) c.words.push_back(w);
    if (c.words.empty()) continue;
    if (std::string problem = checkCommand(c.words); !problem.empty()) {
      error = name + ":" + std::to_string(number) + ": " + problem;
      return nullptr;
    }
    commands.push_back(std::move(c));
  }
  // beforeFrame reads commands_[current_] while the status is Running, so there must be at least
  // one command from the start.
  if (commands.empty()) {
    error = name + ": the script has no commands";
    return nullptr;
  }
  // The constructor is private, which make_unique could not call.
  return std::unique_ptr<ScriptDriver>(new ScriptDriver(name, std::move(commands), std::move(hooks)));
}

ScriptDriver::ScriptDriver(std::string name, std::vector<ScriptCommand> commands, ScriptHooks hooks)
    : name_(std::move(name)), commands_(std::move(commands)), hooks_(std::move(hooks)) {}

// ---------------------------------------------------------------------------------------------
// Targets

engine::SceneObject* ScriptDriver::findTarget(engine::Engine& e, const std::string& target) {
  auto rest = [&](const char* prefix) { return target.substr(std::string(prefix).size()); };
  if (target.rfind("tag:", 0) == 0) return e.findWithTag(rest("tag:"));
  if (target.rfind("name:", 0) == 0) return e.find(rest("name:"));
  if (target.rfind("type:", 0) == 0) {
    // A type name that is not known gives null, the same as a type with no object in the scene.
    const engine::TypeInfo* type = e.types().find(rest("type:"));
    engine::Component* c = type ? e.findObjectOfType(*type) : nullptr;
    return c ? &c->gameObject() : nullptr;
  }
  engine::SceneObject* found = e.find(target);
  // A bare name is a path of one element: only a root object counts.
  if (found && target.find('/') == std::string::npos && found->parent()) return nullptr;
  return found;
}

// ---------------------------------------------------------------------------------------------
// Running

void ScriptDriver::fail(const std::string& why) {
  // Leaving Running stops both beforeFrame and afterFrame, so the first failure is final. current_
  // must still point at the failing command, because its line goes into the message; calling this
  // after next() would name the wrong line or read past the end.
  status_ = Status::Failed;
  message_ = name_ + ":" + std::to_string(commands_[current_].line) + ": " + why;
}

void ScriptDriver::next() {
  // Gives the next command a fresh clock and phase. Past the last command current_ equals the
  // command count and is no longer a valid index, so callers return right after this.
  ++current_;
  elapsed_ = 0;
  phase_ = 0;
  started_ = false;
  if (current_ >= commands_.size()) status_ = Status::Passed;
}

// Fills why before comparing, so it holds text even on success; the caller uses it only when the
// result is false.
bool ScriptDriver::checkExpectation(engine::Engine& e, const ScriptCommand& c, std::string& why) {
  const auto& w = c.words;
  if (w[1] == "outcome") {
    std::string now = hooks_.outcome ? hooks_.outcome(e) : "none";
    why = "the outcome is " + now + ", not " + w[2];
    return now == w[2];
  }
  if (w[1] == "active" || w[1] == "inactive") {
    // A target that is not found counts as inactive, so "expect inactive" also passes for an
    // object that does not exist at all.
    bool active = findTarget(e, w[2]) != nullptr;
    why = w[2] + (active ? " is active" : " is not active");
    return active == (w[1] == "active");
  }
  if (w[1] == "pref") {
    int stored = e.prefs().getInt(w[2], 0);
    why = "saved " + w[2] + " is " + std::to_string(stored) + ", not " + w[3];
    int wanted = 0;
    wholeNumber(w[3], wanted);
    // A missing key reads as 0, so without hasKey an expected 0 would pass although nothing was
    // saved.
    return e.prefs().hasKey(w[2]) && stored == wanted;
  }
  if (w[1] == "timescale") {
    why = "game time runs at " + std::to_string(e.time().timeScale) + ", not " + w[2];
    // The tolerance covers rounding, such as 0.1 held as a float against 0.1 parsed as a double.
    return std::abs(e.time().timeScale - num(w[2])) < 1e-6;
  }
  // checkCommand lets through no other kind, so what remains is "scene".
  why = "the scene is " + e.sceneName() + ", not " + w[2];
  return e.sceneName() == w[2];
}

void ScriptDriver::runCommand(engine::Engine& e, const ScriptCommand& c) {
  const auto& w = c.words;
  const std::string& verb = w[0];
  if (verb == "wait") {
    // The small margin absorbs rounding in the summed frame times: ten steps of 0.1 add up to just
    // under 1, and "wait 1" would otherwise cost one more frame.
    if (elapsed_ + 1e-9 >= num(w[1])) next();
    return;
  }
  if (verb == "expect") {
    std::string why;
    bool timed = w.size() == 5 && w[3] == "within";
    double limit = timed ? num(w.back()) : 0;
    // The condition is tested before the limit, so one that becomes true on the last frame still
    // passes. Without "within" the first miss fails at once.
    if (checkExpectation(e, c, why)) return next();
    if (!timed || elapsed_ >= limit) fail("expected " + w[1] + (timed ? " within " + w.back() + " s" : "") + ": " + why);
    return;
  }
  if (verb == "key" || (verb == "hold" && w[1] == "sprint")) {
    const std::string key = verb == "key" ? w[1] : "sprint";
    double holdFor = verb == "key" ? 0 : num(w[2]);
    // Down on one frame, up on a later one, so that the game sees the key held for at least a
    // frame. A plain key has a hold time of 0 and is released on the next frame; "hold sprint 2"
    // waits until the clock reaches 2.
    if (phase_ == 0) {
      hooks_.key(e, key, true);
      phase_ = 1;
    } else if (elapsed_ + 1e-9 >= holdFor) {
      hooks_.key(e, key, false);
      next();
    }
    return;
  }
  if (verb == "hold") {  // move
    // The axes are sent again on each frame until the time is up, then centred so that the
    // movement does not carry on into the next command.
    if (elapsed_ + 1e-9 >= num(w[4])) {
      hooks_.axes(e, 0, 0);
      return next();
    }
    hooks_.axes(e, static_cast<float>(num(w[2])), static_cast<float>(num(w[3])));
    return;
  }
  if (verb == "press") {
    // With an ad up, press takes four frames: close control down (phase 2), up (back to phase 0),
    // button down (phase 1), up. Going back to phase 0 repeats the ad check, so a second ad is
    // closed as well.
    if (phase_ == 2) {  // the ad's close control was tapped: now the button
      hooks_.pointer(e, pointerX_, pointerY_, false);
      phase_ = 0;
      return;
    }
    // Only phase 0 looks for an ad: once the button is down, its release must go to the same
    // stored point, even if an ad has come up since.
    if (phase_ == 0 && hooks_.adCloseControl && hooks_.adCloseControl(e, pointerX_, pointerY_)) {
      hooks_.pointer(e, pointerX_, pointerY_, true);
      phase_ = 2;
      return;
    }
    if (phase_ == 0) {
      engine::SceneObject* target = findTarget(e, w[1]);
      if (!target) return fail("cannot press: no active object at " + w[1]);
      std::string why;
      if (!hooks_.buttonPoint(e, *target, pointerX_, pointerY_, why)) return fail("cannot press " + w[1] + ": " + why);
      hooks_.pointer(e, pointerX_, pointerY_, true);
      phase_ = 1;
    } else {
      hooks_.pointer(e, pointerX_, pointerY_, false);
      next();
    }
    return;
  }
  if (verb == "tap") {
    // The first call sends down and leaves phase 1; the second sends up, sees a phase above 0 and
    // moves on.
    hooks_.pointer(e, static_cast<float>(num(w[1])), static_cast<float>(num(w[2])), phase_ == 0);
    if (phase_++ > 0) next();
    return;
  }
  if (verb == "drag") {
    float dx = static_cast<float>(num(w[1])), dy = static_cast<float>(num(w[2]));
    // Phase 0 presses, phases 1 to 10 each move a tenth of the way and phase 11 releases, 12
    // frames in all. "drag 200 0" moves 20 pixels a frame.
    if (phase_ == 0) {
      hooks_.lookDragPoint(e, pointerX_, pointerY_);
      hooks_.pointer(e, pointerX_, pointerY_, true);
    } else if (phase_ <= kDragFrames) {
      pointerX_ += dx / kDragFrames;
      pointerY_ += dy / kDragFrames;
      hooks_.pointer(e, pointerX_, pointerY_, true);
    } else {
      hooks_.pointer(e, pointerX_, pointerY_, false);
      return next();
    }
    ++phase_;
    return;
  }
  if (verb == "walk_to") {
    double limit = w.size() == 4 ? num(w[3]) : kWalkLimit;
    // Tested before the target is looked up, so a target that goes away as the level ends does not
    // fail the script.
    if (hooks_.outcome && hooks_.outcome(e) != "none") {
      hooks_.axes(e, 0, 0);
      return next();  // a decided level ends the walk without failing it
    }
    engine::SceneObject* target = findTarget(e, w[1]);
    if (!target) return fail("no active object at " + w[1]);
    float x = 0, y = 0, left = 0;
    // Asked anew on each frame, because the direction changes along the way. Arrival is handled
    // before the time limit, so reaching the target on the last frame counts.
    auto steer = hooks_.steer(e, *target, static_cast<float>(num(w[2])), x, y, left);
    if (steer == ScriptHooks::Steer::Arrived) {
      hooks_.axes(e, 0, 0);
      return next();
    }
    if (steer == ScriptHooks::Steer::NoPath) return fail("no path to " + w[1]);
    if (elapsed_ >= limit) {
      hooks_.axes(e, 0, 0);
      char shortBy[32];
      std::snprintf(shortBy, sizeof shortBy, "%.1f", left);
      return fail("walk_to " + w[1] + " gave up after " + w.back() + " s, " + shortBy + " m short");
    }
    hooks_.axes(e, x, y);
    return;
  }
  if (verb == "wait_until") return waitUntil(e, w);
  if (verb == "look_at") {
    engine::SceneObject* target = findTarget(e, w[1]);
    if (!target) return fail("no active object at " + w[1]);
    float dx = 0, dy = 0;
    // Runs before the checks below, so a return from them in this phase does not leave the finger
    // down.
    if (phase_ == 1) hooks_.pointer(e, pointerX_, pointerY_, false);  // end the last step's drag
    if (!hooks_.lookToward(e, *target, dx, dy)) return fail("cannot turn the view toward " + w[1]);
    // Less than one pixel left on both axes counts as facing the target. The remaining turn is
    // measured again on each call, so the loop corrects itself when a drag turns the view more or
    // less than asked.
    if (std::fabs(dx) < 1 && std::fabs(dy) < 1) return next();
    if (elapsed_ >= kLookAtLimit) return fail("look_at " + w[1] + " did not face it in time");
    // One small drag per two frames: press at the look point, then move by a step.
    if (phase_ == 0 || phase_ == 1) {
      hooks_.lookDragPoint(e, pointerX_, pointerY_);
      hooks_.pointer(e, pointerX_, pointerY_, true);
      phase_ = 2;
    } else {
      // Each axis is limited on its own. If the view turns exactly as asked, a dx of 100 takes
      // three drags of 40, 40 and 20 pixels.
      pointerX_ += std::clamp(dx, -kLookStepPixels, kLookStepPixels);
      pointerY_ += std::clamp(dy, -kLookStepPixels, kLookStepPixels);
      hooks_.pointer(e, pointerX_, pointerY_, true);
      phase_ = 1;
    }
    return;
  }
}

// wait_until far|near TARGET METRES [from OBJECT] [timeout SECONDS]: distances from the child,
// or from OBJECT, in all three axes.
void ScriptDriver::waitUntil(engine::Engine& e, const std::vector<std::string>& w) {
  if (hooks_.outcome && hooks_.outcome(e) != "none") return next();  // a decided level ends the wait
  auto clause = [&](const char* name) -> const std::string* {
    // The optional clauses are name and value pairs starting at word 4. In "wait_until far a 5
    // from b timeout 10" the loop tests words 4 and 6 and returns words 5 and 7.
    for (std::size_t i = 4; i + 1 < w.size(); i += 2)
      if (w[i] == name) return &w[i + 1];
    return nullptr;
  };
  const std::string* fromName = clause("from");
  const std::string* timeout = clause("timeout");
  engine::SceneObject* target = findTarget(e, w[2]);
  if (!target) return fail("no active object at " + w[2]);
  // A "from" that finds nothing does not fall back to the player; it fails with its own message.
  engine::SceneObject* from = fromName ? findTarget(e, *fromName) : (hooks_.player ? hooks_.player(e) : nullptr);
  if (!from) return fail(fromName ? "no active object at " + *fromName : std::string("no player to measure from"));
  float metres = engine::Vec3::distance(target->transform().position(), from->transform().position());
  double wanted = num(w[3]);
  // Both comparisons are strict, so at exactly the given distance neither far nor near is met.
  if (w[1] == "far" ? metres > wanted : metres < wanted) return next();
  double limit = timeout ? num(*timeout) : kWaitUntilLimit;
  if (elapsed_ >= limit) {
    char away[32];
    std::snprintf(away, sizeof away, "%.1f", metres);
    // The "60" in the text repeats kWaitUntilLimit and has to change along with it.
    fail("wait_until " + w[1] + " " + w[2] + " " + w[3] + " timed out after " + (timeout ? *timeout : "60") + " s, " +
         away + " m apart");
  }
}

void ScriptDriver::beforeFrame(engine::Engine& e) {
  // Commands that finish without needing a frame (expectations met, arrivals) let the next begin.
  for (int guard = 0; status_ == Status::Running && guard < 64; ++guard) {
    std::size_t before = current_;
    // next() clears this again. When an input command finishes and ends the loop, the command
    // after it has not started, so afterFrame does not charge it for this frame.
    started_ = true;
    runCommand(e, commands_[current_]);
    // An unchanged index means that the command needs more frames.
    if (status_ != Status::Running || current_ == before) break;
    // After "expect" a following "key" is pressed in this same frame. After the release that ends
    // "key", a following "expect" waits for the next frame, so the game has processed the release
    // by then.
    if (commands_[before].words[0] != "expect" && commands_[before].words[0] != "walk_to" &&
        commands_[before].words[0] != "look_at" && commands_[before].words[0] != "wait" &&
        commands_[before].words[0] != "wait_until")
      break;  // input commands take their frame
  }
}

void ScriptDriver::afterFrame(engine::Engine& e) {
  // Counts only frames that the current command was there for, so each clock starts at 0 on the
  // command's own first frame.
  if (status_ != Status::Running || !started_) return;
  const engine::Time& t = e.time();
  // Scripts run on game time; while time is stopped (a tutorial panel) they go on unscaled.
  elapsed_ += t.timeScale > 0 ? t.deltaTime : t.unscaledDeltaTime;
}
