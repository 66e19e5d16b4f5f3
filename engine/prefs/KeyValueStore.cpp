#include "engine/prefs/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/scene/JsonText.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::string errnoText(int error = errno) { return std::generic_category().message(error); }

// Closes a POSIX descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { if (fd_ >= 0) ::close(fd_); }
  int get() const { return fd_; }
  // Closing can report a late write error, so the save path checks it.
  bool close() { int fd = std::exchange(fd_, -1); return ::close(fd) == 0; }

 private:
  int fd_;
};

// ---- Reading ---------------------------------------------------------------------------------

enum class ReadResult { ok, missing, failed };

ReadResult readWholeFile(const std::string& path, std::string& contents, std::string& error) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    // No file yet, or a folder on the way is a plain file: nothing to read (saving will say why it fails).
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::missing;
    error = "cannot be opened (" + errnoText() + ")";
    return ReadResult::failed;
  }
  char buffer[4096];
  for (;;) {
    ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got == 0) return ReadResult::ok;
    if (got < 0) {
      if (errno == EINTR) continue;
      error = "cannot be read (" + errnoText() + ")";
      return ReadResult::failed;
    }
    contents.append(buffer, static_cast<std::size_t>(got));
  }
}

bool fitsInt(const nlohmann::json& value) {
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  if (value.is_number_integer()) {
    auto v = value.get<std::int64_t>();
    return v >= INT_MIN && v <= INT_MAX;
  }
  return false;  // floats, strings, booleans, null, arrays, objects
}

// Fills `values` from the file's text; returns what is wrong with it, or "" when it is fine.
std::string parseStore(const std::string& text, std::map<std::string, int>& values) {
  nlohmann::json root;
  if (std::string error; !parseJson(text, root, error)) return "is not valid JSON (" + error + ")";
  if (!root.is_object()) return "does not hold a JSON object of names to integers";
  for (const auto& [key, value] : root.items()) {
    if (!fitsInt(value))
      return "holds a value for \"" + shortPrefix(key) + "\" that is not an integer in int range: " +
             shortPrefix(value.dump());
    values[key] = value.get<int>();
  }
  return "";
}

// ---- Writing ---------------------------------------------------------------------------------

bool writeAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// Replaces the file at `path` with `text` so that a reader sees either the old or the new
// contents, also after a crash or power loss. Returns what failed, or "" on success.
std::string replaceFileDurably(const std::string& path, const std::string& text) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "cannot create the folder " + folder.string() + " (" + ec.message() + ")";

  std::string temporary = path + ".tmp.XXXXXX";
  FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.get() < 0) {
    int error = errno;
    return "cannot create a temporary file in " + folder.string() + " (" + errnoText(error) + ")";
  }
  auto fail = [&](const char* what) {
    int error = errno;
    ::unlink(temporary.c_str());
    return std::string(what) + " " + temporary + " (" + errnoText(error) + ")";
  };
  if (!writeAll(file.get(), text)) return fail("cannot write");
  if (::fsync(file.get()) != 0) return fail("cannot flush");
  if (!file.close()) return fail("cannot close");
  if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot rename into place");

  // The rename itself lives in the folder; sync it so the new name survives a power loss.
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
    int error = errno;
    return "saved, but cannot sync the folder " + folder.string() + " (" + errnoText(error) + ")";
  }
  return "";
}

// True when the key survives a trip through the file: JSON strings must be valid UTF-8.
bool isStorableKey(const std::string& key) {
  try {
    (void)nlohmann::json(key).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

}  // namespace

// ---- KeyValueStore ---------------------------------------------------------------------------

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
  removeStaleTemporaries();
  load();
}

// A save cut short (a crash between creating the temporary file and renaming it) leaves
// path + ".tmp.XXXXXX" behind; nothing else ever reads those.
void KeyValueStore::removeStaleTemporaries() {
  fs::path file(path_);
  const std::string prefix = file.filename().string() + ".tmp.";
  std::error_code ec;
  fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    if (name.size() == prefix.size() + 6 && name.rfind(prefix, 0) == 0 && entry.is_regular_file(ec))
      fs::remove(entry.path(), ec);
  }
}

void KeyValueStore::load() {
  std::string contents, problem;
  switch (readWholeFile(path_, contents, problem)) {
    case ReadResult::missing: return;
    case ReadResult::failed: break;
    case ReadResult::ok: problem = parseStore(contents, values_); break;
  }
  if (!problem.empty()) {
    values_.clear();
    moveAside(problem);
  }
}

// Keeps a broken save for inspection under the first free ".bad" name; the store starts empty.
void KeyValueStore::moveAside(const std::string& problem) {
  openMessage_ = "saved data " + path_ + " " + problem + "; ";
  for (int n = 0;; ++n) {
    std::string aside = path_ + ".bad" + (n == 0 ? "" : "." + std::to_string(n));
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    if (::rename(path_.c_str(), aside.c_str()) == 0) {
      openMessage_ += "moved it to " + aside + " and started from defaults";
    } else {
      int error = errno;
      openMessage_ += "could not move it to " + aside + " (" + errnoText(error) + "); started from defaults";
    }
    return;
  }
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const {
  auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void KeyValueStore::setInt(const std::string& key, int value) {
  auto found = values_.find(key);
  if (found != values_.end() && found->second == value && !unsaved_) return;  // the file already says so
  if (found == values_.end() && !isStorableKey(key)) {
    lastError_ = "cannot save to " + path_ + ": the key is not valid UTF-8 text, so it was not stored";
    return;
  }
  values_[key] = value;
  save();
}

void KeyValueStore::save() {
  nlohmann::json root(values_);
  std::string error = replaceFileDurably(path_, root.dump(2) + "\n");
  unsaved_ = !error.empty();
  lastError_ = error.empty() ? "" : "cannot save to " + path_ + ": " + error;
}

std::string defaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/prankhouse";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/prankhouse";
  return "";
}

}  // namespace engine
