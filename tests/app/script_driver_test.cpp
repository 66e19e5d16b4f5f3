// Input scripts: checked line by line when loaded, and run against a live engine.
#include <gtest/gtest.h>

#include "app/ScriptDriver.h"
#include "engine/core/Engine.h"

namespace {

// The hooks hold a reference to this, so it has to outlive the driver they are given to.
struct Recorded {
  std::vector<std::string> calls;
};

// Hooks that log the input as text instead of acting on it. The outcome string is read again at
// each call, so a test can change it in the middle of a run; without one the outcome stays "none".
ScriptHooks recordingHooks(Recorded& r, std::string* outcome = nullptr) {
  ScriptHooks h;
  h.outcome = [outcome](engine::Engine&) { return outcome ? *outcome : std::string("none"); };
  h.axes = [&r](engine::Engine&, float x, float y) {
    // The cast drops the decimals that to_string would print, so the log reads "axes 0 1"; an axis
    // of 0.5 would be logged as 0.
    r.calls.push_back("axes " + std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y)));
  };
  h.key = [&r](engine::Engine&, const std::string& k, bool down) { r.calls.push_back("key " + k + (down ? " down" : " up")); };
  h.pointer = [&r](engine::Engine&, float x, float y, bool down) {
    r.calls.push_back("pointer " + std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) +
                      (down ? " down" : " up"));
  };
  // The point and the reason are filled in either way; the return value decides which one counts.
  // An object passes as a button by the name "Button" alone.
  h.buttonPoint = [](engine::Engine&, engine::SceneObject& o, float& x, float& y, std::string& why) {
    x = 100;
    y = 50;
    why = o.name() + " is not a button";
    return o.name() == "Button";
  };
  // Where a drag starts: "drag 100 0" therefore ends at 900,300.
  h.lookDragPoint = [](engine::Engine&, float& x, float& y) { x = 800, y = 300; };
  h.player = [](engine::Engine& e) { return e.find("Child"); };
  return h;
}

// Plays the script at 60 frames a second until it ends or maxFrames have passed, so 60 frames are
// 1 s. A result of Running means the cap was reached; calling again with the same driver goes on
// from there.
ScriptDriver::Status run(ScriptDriver& d, engine::Engine& e, int maxFrames = 1000) {
  for (int i = 0; i < maxFrames && d.status() == ScriptDriver::Status::Running; ++i) {
    d.beforeFrame(e);
    // The script may end in beforeFrame, and then no further frame is played.
    if (d.status() != ScriptDriver::Status::Running) break;
    e.frame(1 / 60.f);
    d.afterFrame(e);
  }
  return d.status();
}

TEST(ScriptDriver, BadLinesAreRefusedWithTheirLineNumber) {
  struct Case {
    const char* text;
    const char* says;
  };
  for (Case c : {Case{"wait 1\njump 3", "s.txt:2: unknown command \"jump\""},
                 Case{"# a comment\n\nwait soon", "s.txt:3: usage: wait SECONDS"},
                 Case{"hold move 1 x 2", "s.txt:1: usage: hold move"},
                 Case{"key spacebar", "s.txt:1: usage: key"},
                 Case{"expect outcome lost", "s.txt:1: usage: expect outcome"},
                 Case{"expect pref Level0", "s.txt:1: usage: expect pref"},
                 Case{"walk_to tag:Door far", "s.txt:1: usage: walk_to"},
                 // Numbers beyond what the game's int and float values hold.
                 Case{"expect pref Level0 1e300", "s.txt:1: usage: expect pref KEY VALUE (a whole number in int range)"},
                 Case{"expect pref Level0 2147483648", "s.txt:1: usage: expect pref"},
                 Case{"walk_to tag:Door 1 -1e300", "s.txt:1: usage: walk_to"},
                 Case{"wait 1e300", "s.txt:1: usage: wait"},
                 Case{"hold move 1e300 0 1", "s.txt:1: usage: hold move"},
                 Case{"expect outcome won within -1", "s.txt:1: usage: expect outcome"},
                 Case{"wait_until far Dad", "s.txt:1: usage: wait_until"},
                 Case{"wait_until close Dad 3", "s.txt:1: usage: wait_until"},
                 Case{"wait_until far Dad 3 timeout -1", "s.txt:1: usage: wait_until"},
                 Case{"wait_until far Dad 3 timeout 5 from Mom", "s.txt:1: usage: wait_until"},
                 Case{"", "s.txt: the script has no commands"},
                 Case{"# only a comment\n\n", "s.txt: the script has no commands"}}) {
    Recorded r;
    std::string error;
    EXPECT_EQ(ScriptDriver::parse(c.text, "s.txt", recordingHooks(r), error), nullptr) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  // A long line of junk is quoted by its first characters only.
  Recorded r;
  std::string error;
  EXPECT_EQ(ScriptDriver::parse(std::string(100000, 'x'), "s.txt", recordingHooks(r), error), nullptr);
  // rfind from position 0 matches at the very start or not at all.
  EXPECT_EQ(error.rfind("s.txt:1: unknown command \"xxx", 0), 0u) << error.substr(0, 80);
  EXPECT_LT(error.size(), 100u);
}

TEST(ScriptDriver, InputCommandsGoThroughTheHooksFrameByFrame) {
  engine::Engine e;
  e.createObject("Button");
  Recorded r;
  std::string error;
  // At 60 frames a second 0.05 s is three frames, hence three "axes 0 1" entries before the "axes
  // 0 0" that lets go.
  auto d = ScriptDriver::parse("key use\nhold move 0 1 0.05\npress Button\ndrag 100 0\n", "s", recordingHooks(r), error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(run(*d, e), ScriptDriver::Status::Passed) << d->message();
  std::vector<std::string> expected = {"key use down", "key use up", "axes 0 1", "axes 0 1", "axes 0 1", "axes 0 0",
                                       "pointer 100,50 down", "pointer 100,50 up", "pointer 800,300 down"};
  // Has to stop the test when the log is too short, or the slice below would run past its end.
  // What the drag logs between its press and its release is left open.
  ASSERT_GE(r.calls.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(r.calls.begin(), r.calls.begin() + static_cast<long>(expected.size())), expected);
  EXPECT_EQ(r.calls.back(), "pointer 900,300 up");
}

TEST(ScriptDriver, ExpectationsWaitUpToTheirLimitAndFailNamingTheLine) {
  engine::Engine e;
  Recorded r;
  std::string outcome = "none";
  std::string error;
  auto d = ScriptDriver::parse("wait 0.5\nexpect outcome won within 1\n", "win.txt", recordingHooks(r, &outcome), error);
  ASSERT_TRUE(d) << error;
  // The wait took half of this second, so about half of the 1 s limit is left when the outcome
  // changes.
  EXPECT_EQ(run(*d, e, 60), ScriptDriver::Status::Running);  // 1 s in: still waiting for the win
  outcome = "won";
  EXPECT_EQ(run(*d, e), ScriptDriver::Status::Passed);

  // These hooks have no outcome string, so the answer stays "none" and the limit runs out.
  auto late = ScriptDriver::parse("expect outcome won within 1\n", "late.txt", recordingHooks(r), error);
  EXPECT_EQ(run(*late, e), ScriptDriver::Status::Failed);
  EXPECT_EQ(late->message(), "late.txt:1: expected outcome within 1 s: the outcome is none, not won");
  // The engine is shared: 1 s from the first run and the whole 1 s limit of the late one, so a
  // failure that came too early would show here.
  EXPECT_GE(e.time().time, 2.0);

  auto missing = ScriptDriver::parse("press Nothing\n", "m.txt", recordingHooks(r), error);
  EXPECT_EQ(run(*missing, e), ScriptDriver::Status::Failed);
  EXPECT_EQ(missing->message(), "m.txt:1: cannot press: no active object at Nothing");
}

TEST(ScriptDriver, AFolderOrAMissingFileIsNoScript) {
  Recorded r;
  // A folder is tried as well as a missing path because some systems let a folder be opened like a
  // file and fail only on reading.
  for (const std::string& path : {::testing::TempDir(), ::testing::TempDir() + "/no-such-script.txt"}) {
    std::string error;
    EXPECT_EQ(ScriptDriver::load(path, recordingHooks(r), error), nullptr) << path;
    EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
  }
}

TEST(ScriptDriver, WaitUntilWaitsForADistanceFromTheChildOrAnObject) {
  engine::Engine e;
  e.createObject("Child");
  engine::SceneObject* dad = e.createObject("Dad");
  engine::SceneObject* bike = e.createObject("Bike");
  bike->transform().setPosition({10, 0, 0});
  Recorded r;
  std::string error;
  // The first line names no "from" and measures from the player hook's object, the Child. The
  // second needs its "from Bike": at x = 9 Dad is 1 m from the bike but 9 m from the child, too
  // far for "near 2".
  auto d = ScriptDriver::parse("wait_until far Dad 5\nwait_until near Dad 2 from Bike timeout 3\n", "w.txt",
                               recordingHooks(r), error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(run(*d, e, 30), ScriptDriver::Status::Running);  // Dad stands by the child
  dad->transform().setPosition({9, 0, 0});                    // 9 m from the child, 1 m from the bike
  EXPECT_EQ(run(*d, e), ScriptDriver::Status::Passed);

  // Dad is still at x = 9, so 20 m is never reached and the message gives the last distance.
  auto late = ScriptDriver::parse("wait_until far Dad 20 timeout 1\n", "late.txt", recordingHooks(r), error);
  ASSERT_TRUE(late) << error;
  EXPECT_EQ(run(*late, e), ScriptDriver::Status::Failed);
  EXPECT_EQ(late->message(), "late.txt:1: wait_until far Dad 20 timed out after 1 s, 9.0 m apart");

  // Nothing called Mom was created: the script fails with that reason rather than with a timeout.
  auto missing = ScriptDriver::parse("wait_until near Mom 1\n", "m.txt", recordingHooks(r), error);
  EXPECT_EQ(run(*missing, e), ScriptDriver::Status::Failed);
  EXPECT_EQ(missing->message(), "m.txt:1: no active object at Mom");
}

TEST(ScriptDriver, WaitsPassWhileTimeIsStopped) {
  engine::Engine e;
  // Game time stands still, so the wait can end only by counting unscaled time.
  e.time().timeScale = 0;
  Recorded r;
  std::string error;
  auto d = ScriptDriver::parse("wait 1\n", "s", recordingHooks(r), error);
  // 1 s is 60 frames; the other ten leave room for rounding.
  EXPECT_EQ(run(*d, e, 70), ScriptDriver::Status::Passed);
}

}  // namespace
