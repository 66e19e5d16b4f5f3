/*
 * Runs the key-value store against real files, giving the fixture's tests a fresh temporary folder
 * each. The usual pattern is to prepare bytes on disk, open a store, then check its answers, its
 * two error texts and the names left in the folder; a second instance on the same path shows what
 * really reached the disk. Bad input must end up beside the original under a .bad name, and failed
 * saves must leave the old file alone. One test kills a separate writer process at varying
 * moments, and the last checks how environment variables choose the data folder.
 */
#include "engine/prefs/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <thread>

namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, const std::string& bytes) {
  // The unnamed stream closes at the end of this statement, so the bytes are written out before a
  // test opens the store. Binary mode keeps them exact.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string readBytes(const fs::path& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Lists one level only, as a set, so comparisons do not depend on directory order.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Changes a file's mode for one test and puts it back, so the temporary folder can be removed.
class ScopedMode {
 public:
  ScopedMode(const fs::path& path, mode_t mode) : path_(path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    // Keeps the permission, set-id and sticky bits and drops the file type, which chmod does not
    // take.
    old_ = info.st_mode & 07777;
    ::chmod(path.c_str(), mode);
  }
  ~ScopedMode() { ::chmod(path_.c_str(), old_); }

 private:
  fs::path path_;
  mode_t old_;
};

class KeyValueStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "kv_store.XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
    // pattern then holds the real folder name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_F(KeyValueStoreTest, ValuesSurviveIntoANewInstance) {
  // Neither folder exists yet; the first save has to create both.
  const std::string path = (dir_ / "saves" / "nested" / "prefs.json").string();
  const std::pair<std::string, int> entries[] = {
      {"Level0", 3}, {"LevelLocked", INT_MAX}, {"STUNCOUNTER", INT_MIN}, {"", 0},
      {"quote \" back\\slash\nnewline", -1}, {"Überraschung", 42},
  };
  {
    engine::KeyValueStore store(path);
    EXPECT_EQ(store.openMessage(), "");
    // Reading with a default must not add the key, which the next check confirms.
    EXPECT_EQ(store.getInt("Level0", 7), 7);
    EXPECT_FALSE(store.hasKey("Level0"));
    store.setInt("Level0", 1);  // overwritten below
    for (const auto& [key, value] : entries) store.setInt(key, value);
    EXPECT_EQ(store.lastError(), "");
  }
  // The first instance is gone by now, so these values can only come from the file.
  engine::KeyValueStore reopened(path);
  EXPECT_EQ(reopened.openMessage(), "");
  for (const auto& [key, value] : entries) {
    EXPECT_TRUE(reopened.hasKey(key)) << key;
    EXPECT_EQ(reopened.getInt(key, 99), value) << key;
  }
  EXPECT_EQ(reopened.getInt("Absent", -5), -5);
  EXPECT_EQ(namesIn(fs::path(path).parent_path()), std::set<std::string>{"prefs.json"}) << "no temporary files left";
}

TEST_F(KeyValueStoreTest, MalformedFileIsKeptAsideAndStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* where;  // what the message must point at
  };
  const Case cases[] = {
      {"binary noise", std::string("\x00\xff\x13\x89PNG\r\n\x1a\x7f", 11), "line 1"},
      {"empty file", "", "line 1"},
      {"cut off mid-write", "{\n  \"Level0\": 3,\n  \"Lev", "line 3"},
      {"string value", R"({"Level0": 2, "LevelLocked": "3"})", "\"LevelLocked\""},
      {"float value", R"({"Level0": 1.5})", "\"Level0\""},
      {"boolean value", R"({"Level0": true})", "\"Level0\""},
      {"beyond int range", R"({"Level0": 2147483648})", "\"Level0\""},
      {"below int range", R"({"Level0": -2147483649})", "\"Level0\""},
      {"not an object", "[1, 2, 3]", "object"},
      {"overflowing number", R"({"Level0": 1e400})", "line 1, column 12: a number out of range"},
      {"nested 50,000 deep", "{\"Level0\": " + std::string(50000, '['), "nested deeper than 256"},
      {"long bad value", "{\"Level0\": \"" + std::string(100000, 'x') + "\"}", "\"Level0\""},
      {"long bad number", "{\"Level0\": 1" + std::string(100000, '0') + "}", "line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder per case keeps one case's .bad file from affecting the name the next one gets.
    const fs::path folder = dir_ / c.name;
    const std::string path = (folder / "prefs.json").string();
    fs::create_directories(folder);
    writeBytes(path, c.bytes);

    engine::KeyValueStore store(path);
    // One bad entry rejects the whole file: the "string value" case holds a valid Level0 of 2, yet
    // it must not be loaded.
    EXPECT_FALSE(store.hasKey("Level0"));
    EXPECT_NE(store.openMessage().find(path), std::string::npos) << store.openMessage();
    EXPECT_NE(store.openMessage().find(c.where), std::string::npos) << store.openMessage();
    EXPECT_NE(store.openMessage().find(path + ".bad"), std::string::npos) << store.openMessage();
    // Leaves room for three copies of the path and 200 more characters, which a fully quoted
    // 100,000-character value would far exceed.
    EXPECT_LT(store.openMessage().size(), 3 * path.size() + 200) << "quotes only a short prefix of the value";
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(readBytes(path + ".bad"), c.bytes);

    store.setInt("Level0", 5);
    EXPECT_EQ(store.lastError(), "");
    EXPECT_EQ(engine::KeyValueStore(path).getInt("Level0", 0), 5);
  }
}

TEST_F(KeyValueStoreTest, OpeningRemovesTemporariesOfInterruptedSaves) {
  const std::string path = (dir_ / "prefs.json").string();
  writeBytes(path, R"({"Level0": 3})");
  // Both names are the store's own file name plus .tmp. and six characters. Those kept below miss
  // that pattern: a three-character ending, another file's name, or no .tmp. part.
  for (const char* stale : {"prefs.json.tmp.a1B2c3", "prefs.json.tmp.XXXXXX"}) writeBytes(dir_ / stale, "{");
  for (const char* kept : {"prefs.json.tmp.old", "other.json.tmp.a1B2c3", "prefs.json.bad"}) writeBytes(dir_ / kept, "{");
  engine::KeyValueStore store(path);
  EXPECT_EQ(store.getInt("Level0", 0), 3);
  EXPECT_EQ(namesIn(dir_), (std::set<std::string>{"prefs.json", "prefs.json.tmp.old", "other.json.tmp.a1B2c3",
                                                  "prefs.json.bad"}));
}

TEST_F(KeyValueStoreTest, LaterBadFilesDoNotReplaceEarlierOnes) {
  const std::string path = (dir_ / "prefs.json").string();
  const std::string garbage[] = {"first {", "second [", "third \""};
  for (const std::string& bytes : garbage) {
    // The previous round moved the file aside, so this creates it anew, and each store has to find
    // the next free .bad name.
    writeBytes(path, bytes);
    engine::KeyValueStore store(path);
    EXPECT_NE(store.openMessage(), "");
  }
  EXPECT_EQ(readBytes(path + ".bad"), garbage[0]);
  EXPECT_EQ(readBytes(path + ".bad.1"), garbage[1]);
  EXPECT_EQ(readBytes(path + ".bad.2"), garbage[2]);
}

TEST_F(KeyValueStoreTest, UnreadableFileIsKeptAside) {
  const fs::path path = dir_ / "prefs.json";
  writeBytes(path, R"({"Level0": 2})");
  // Optional, so that the store can be opened while the file is locked and examined after the lock
  // ends.
  std::optional<engine::KeyValueStore> store;
  {
    // Opening moves the file to its .bad name with mode 0 still set. The restore at the end of
    // this block finds nothing under the old path, so the test unlocks the .bad file itself before
    // reading it.
    ScopedMode locked(path, 0);
    if (::access(path.c_str(), R_OK) == 0) GTEST_SKIP() << "file permissions do not bind this user (root)";
    store.emplace(path.string());
  }
  EXPECT_FALSE(store->hasKey("Level0"));
  EXPECT_NE(store->openMessage().find(path.string()), std::string::npos) << store->openMessage();
  EXPECT_NE(store->openMessage().find("cannot be opened"), std::string::npos) << store->openMessage();
  ::chmod((path.string() + ".bad").c_str(), 0600);
  EXPECT_EQ(readBytes(path.string() + ".bad"), R"({"Level0": 2})");
}

TEST_F(KeyValueStoreTest, FailedWriteKeepsValueAndRetriesLater) {
  // A plain file where the store's folder should be: the save cannot create it (even as root).
  const fs::path blocker = dir_ / "blocked";
  writeBytes(blocker, "");
  const std::string path = (blocker / "prefs.json").string();
  engine::KeyValueStore store(path);
  store.setInt("Level0", 4);
  EXPECT_NE(store.lastError().find(path), std::string::npos) << store.lastError();
  // The value stays readable in memory although the save failed.
  EXPECT_EQ(store.getInt("Level0", 0), 4);

  fs::remove(blocker);
  store.setInt("Level0", 4);  // same value, but the file does not hold it yet
  EXPECT_EQ(store.lastError(), "");
  EXPECT_EQ(engine::KeyValueStore(path).getInt("Level0", 0), 4);
}

TEST_F(KeyValueStoreTest, WriteIntoReadOnlyFolderLeavesOldFile) {
  const fs::path folder = dir_ / "saves";
  const std::string path = (folder / "prefs.json").string();
  engine::KeyValueStore store(path);
  store.setInt("Level0", 1);
  ASSERT_EQ(store.lastError(), "");
  const std::string saved = readBytes(path);

  // Without write permission on the folder no file can be created or renamed in it, though
  // prefs.json itself stays writable. The expected error therefore also shows that saving does not
  // simply overwrite the file in place.
  ScopedMode readOnly(folder, 0555);
  if (::access(folder.c_str(), W_OK) == 0) GTEST_SKIP() << "folder permissions do not bind this user (root)";
  store.setInt("Level0", 2);
  EXPECT_NE(store.lastError(), "");
  EXPECT_EQ(store.getInt("Level0", 0), 2);
  EXPECT_EQ(readBytes(path), saved);
  EXPECT_EQ(namesIn(folder), std::set<std::string>{"prefs.json"});
}

// The writer's step s saves "k<s % 5>" = s, then "step" = s. Whenever it stops, "step" names the
// last finished step, each slot holds the last step that wrote it, and only the slot of step s + 1
// may already hold s + 1. Returns the stored step (-1 before the first).
int expectConsistentWriterState(const engine::KeyValueStore& store) {
  const int step = store.getInt("step", -1);
  for (int slot = 0; slot < 5; ++slot) {
    const int value = store.getInt("k" + std::to_string(slot), -1);
    // Steps back from the stored step to the latest one that used this slot. At step 7, slot 2
    // gives 7 - 5 % 5 = 7 and slot 3 gives 7 - 4 % 5 = 3; a slot not reached yet gives -1.
    const int lastWrite = step >= slot ? step - (step - slot) % 5 : -1;
    // At step 7 only slot 3 may be ahead, holding 8, when the kill fell between the writer's two
    // saves.
    const bool nextStepBegun = (step + 1) % 5 == slot && value == step + 1;
    EXPECT_TRUE(value == lastWrite || nextStepBegun) << "k" << slot << " = " << value << " at step " << step;
  }
  return step;
}

TEST_F(KeyValueStoreTest, KillingTheWriterNeverLeavesAPartialFile) {
  const std::string path = (dir_ / "prefs.json").string();
  std::string program = KV_STORE_WRITER;
  char* argv[] = {program.data(), const_cast<char*>(path.c_str()), nullptr};
  // The fixed seed repeats the sequence of delays, though where each kill lands still depends on
  // timing.
  std::mt19937 random(1234);
  std::uniform_int_distribution<int> delayMs(1, 30);

  int lastStep = -1;
  for (int run = 0; run < 40; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0) << program;
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ::kill(pid, SIGKILL);
    int status = 0;
    // Waits until the writer is really gone, so nothing changes the file while it is checked.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;

    engine::KeyValueStore store(path);
    ASSERT_EQ(store.openMessage(), "");
    const int step = expectConsistentWriterState(store);
    // All runs share one file, so a smaller step would mean that finished saves were lost.
    EXPECT_GE(step, lastStep);
    lastStep = step;
  }
  EXPECT_GT(lastStep, 0) << "the writer never got to save";
}

TEST(KeyValueStoreDataDirectory, FollowsXdgThenHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    const char* expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset, and with neither variable the result is
  // empty.
  const Case cases[] = {
      {"/data/xdg", "/home/kid", "/data/xdg/prankhouse"},
      {nullptr, "/home/kid", "/home/kid/.local/share/prankhouse"},
      {"", "/home/kid", "/home/kid/.local/share/prankhouse"},
      {"relative/xdg", "/home/kid", "/home/kid/.local/share/prankhouse"},
      {nullptr, nullptr, ""},
  };
  // Copies the value, because the pointer from getenv may not survive later changes to the
  // variable.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  auto put = [](const char* name, const char* value) {
    if (value) ::setenv(name, value, 1); else ::unsetenv(name);
  };
  const auto oldXdg = saved("XDG_DATA_HOME"), oldHome = saved("HOME");
  for (const Case& c : cases) {
    put("XDG_DATA_HOME", c.xdg);
    put("HOME", c.home);
    EXPECT_EQ(engine::defaultDataDirectory(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  // The environment belongs to the whole process, so later tests need the old values back,
  // including variables that were unset. The loop uses EXPECT, not ASSERT, so a mismatch still
  // reaches this point.
  put("XDG_DATA_HOME", oldXdg ? oldXdg->c_str() : nullptr);
  put("HOME", oldHome ? oldHome->c_str() : nullptr);
}

}  // namespace
