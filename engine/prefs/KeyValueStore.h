// The game's saved progress: integer values by name, kept in one small file and rewritten safely
// on every change, so that a crash or a full disk never leaves a half-written save behind.
#pragma once

#include <map>
#include <string>

namespace engine {

class KeyValueStore {
 public:
  // Opens the store kept in the file at `path` (its folders are created on the first write) and
  // removes the temporary files of saves that were interrupted.
  // A missing file is an empty store. A file that cannot be read or is not a JSON object of
  // integers is moved aside to path + ".bad" (or ".bad.1", ".bad.2"... never replacing an earlier
  // one) and the store starts empty; openMessage() then says which file, what was wrong and where.
  explicit KeyValueStore(std::string path);

  const std::string& path() const { return path_; }
  const std::string& openMessage() const { return openMessage_; }  // empty when the file was fine or absent

  bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
  int getInt(const std::string& key, int defaultValue) const;
  // Saves at once: the whole store goes to a temporary file in the same folder, which is synced
  // and renamed over the old file. A failed save keeps the value in memory (a later save retries),
  // leaves the old file as it was and sets lastError().
  void setInt(const std::string& key, int value);
  const std::string& lastError() const { return lastError_; }  // empty after a successful save

 private:
  void removeStaleTemporaries();
  void load();
  void moveAside(const std::string& problem);
  void save();

  std::string path_;
  std::string openMessage_;
  std::string lastError_;
  std::map<std::string, int> values_;
  bool unsaved_ = false;  // memory holds changes the file does not
};

// The desktop data folder: $XDG_DATA_HOME/prankhouse, else $HOME/.local/share/prankhouse
// (a relative $XDG_DATA_HOME is ignored, as the XDG rules say). Empty when no home folder is known.
std::string defaultDataDirectory();

}  // namespace engine
