// Opening addresses: only http(s), never through a shell; and the app's pause, resume and quit.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/platform/Platform.h"

namespace {

// Checks which addresses the platform opens, how they reach the launcher, and how pause and quit
// are passed on. The fixture installs a launcher that records each argument list and reports
// success, so its tests start no program. The spawn test keeps the built-in launcher instead and
// points PATH at a script of its own.
struct PlatformTest : ::testing::Test {
  engine::Engine e;
  std::vector<std::vector<std::string>> launched;
  engine::Platform* platform = nullptr;
  void SetUp() override {
    engine::PlatformOptions o;
    o.launcher = [this](const std::vector<std::string>& argv, std::string&) {
      launched.push_back(argv);
      return true;
    };
    platform = &engine::installPlatform(e, o);
  }
};

TEST_F(PlatformTest, OnlyWebAddressesAreOpenedAndEachIsOneArgument) {
  const std::string withSpace = "https://example.com/a b";
  // The refused forms are other schemes, a missing scheme or host, a space or newline inside, and
  // a leading dash, which a program could take for an option.
  for (const std::string& bad : {std::string("file:///etc/passwd"), std::string("javascript:alert(1)"),
                                 std::string("ftp://example.com"), std::string(""), std::string("http://"),
                                 std::string("https:///no-host"), std::string("mailto:a@example.com"),
                                 std::string("-https://example.com"), withSpace, std::string("http://example.com/\n"),
                                 std::string("www.example.com")}) {
    EXPECT_FALSE(platform->openURL(bad)) << bad;
  }
  EXPECT_TRUE(launched.empty());
  // Eleven addresses, eleven log entries: each refusal is logged, including the empty one.
  EXPECT_EQ(e.log().count("only http:// and https:// addresses are opened"), 11);

  const std::string shellish = "https://example.com/?q=$(touch%20x);echo|cat&`id`";
  for (const std::string& good : {std::string("https://example.com/privacy"), std::string("HTTP://Example.com"),
                                  shellish}) {
    // Goes through the free function, which must find the platform from the engine and end at the
    // same recording launcher.
    EXPECT_TRUE(engine::openURL(e, good)) << good;
  }
  ASSERT_EQ(launched.size(), 3u);
  // The third address arrives as a single argument with its shell characters unchanged.
  EXPECT_EQ(launched[2], (std::vector<std::string>{"xdg-open", shellish}));
}

TEST_F(PlatformTest, AFailingLauncherIsLoggedNotFatal) {
  platform->setLauncher([](const std::vector<std::string>&, std::string& error) {
    error = "xdg-open is not installed";
    return false;
  });
  EXPECT_FALSE(platform->openURL("https://example.com"));
  EXPECT_TRUE(e.log().contains("could not open \"https://example.com\": xdg-open is not installed"));
}

// The real launcher, with a stand-in xdg-open on PATH that records its arguments.
TEST(PlatformSpawn, StartsXdgOpenWithoutAShellAndCopesWhenItIsMissing) {
  namespace fs = std::filesystem;
  fs::path dir = scratchPath("prankhouse_xdg_open_test");
  // An args.txt left by an earlier run would satisfy the wait below before the script had run.
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path out = dir / "args.txt";
  {
    std::ofstream script(dir / "xdg-open");
    // The script writes the number of arguments and then the first one, each on its own line.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << "'\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  const char* oldPath = std::getenv("PATH");
  std::string savedPath = oldPath ? oldPath : "";

  engine::Engine e;
  engine::Platform& platform = engine::installPlatform(e);
  const std::string address = "https://example.com/?a=1;touch${IFS}pwned&b=$(id)";
  setenv("PATH", (dir.string() + ":/usr/bin:/bin").c_str(), 1);
  EXPECT_TRUE(platform.openURL(address));
  auto written = [&] {
    std::ifstream f(out);
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Two newlines mean both lines are complete, so a half-written file is not read.
    return std::count(all.begin(), all.end(), '\n') == 2;
  };
  // The script may still be running when openURL returns, so this polls for up to 300 x 10 ms,
  // about 3 seconds.
  for (int i = 0; i < 300 && !written(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::string count, arg;
  std::getline(in, count);
  std::getline(in, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, address);
  // A shell would have split the address at the semicolon and run touch, leaving this file in the
  // current folder.
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));

  // This folder was not created, so the search for xdg-open finds nothing.
  setenv("PATH", (dir / "empty").string().c_str(), 1);
  EXPECT_FALSE(platform.openURL("https://example.com"));
  // PATH belongs to the whole process, so it is put back before later tests run.
  setenv("PATH", savedPath.c_str(), 1);
  EXPECT_TRUE(e.log().contains("xdg-open is not installed")) << e.log().lines().back().text;
  fs::remove_all(dir);
}

TEST_F(PlatformTest, PauseAndResumeAreRaisedOncePerChangeAndQuitReachesTheEngine) {
  int pauses = 0, resumes = 0;
  platform->onPause.add(&pauses, 1, [&] { ++pauses; });
  platform->onResume.add(&resumes, 1, [&] { ++resumes; });
  platform->setPaused(true);
  // Repeating the current state raises nothing: four calls hold two changes, hence one pause and
  // one resume.
  platform->setPaused(true);
  platform->setPaused(false);
  platform->setPaused(false);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(e.quitRequested());
  platform->quit();
  EXPECT_TRUE(e.quitRequested());
}

}  // namespace
