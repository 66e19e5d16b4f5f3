/*
 * Picks the asset folder at run time, falling back to a path compiled in, and vets asset names by
 * character and by path part.
 */
#include "engine/core/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

std::string defaultAssetDirectory() {
  // A variable set to an empty string counts as unset.
  if (const char* env = std::getenv("PRANKHOUSE_ASSET_DIR"); env && *env) return env;
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    auto beside = exe.parent_path() / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
    // An installed game: PREFIX/bin/NAME finds PREFIX/share/NAME/assets.
    auto installed = exe.parent_path().parent_path() / "share" / exe.filename() / "assets";
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
  }
  return PRANKHOUSE_ASSET_DIR;
}

bool isSafeAssetName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  std::size_t partStart = 0;
  for (std::size_t i = 0; i <= name.size(); ++i) {
    // The end of the name closes a part just as a slash does, so the last part is checked too. For
    // "a/../b" the second slash closes "..", and the name is refused.
    if (i == name.size() || name[i] == '/') {
      std::string part = name.substr(partStart, i - partStart);
      if (part.empty() || part == "." || part == "..") return false;
      partStart = i + 1;
      continue;
    }
    char c = name[i];
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.' || c == ' ';
    if (!ok) return false;
  }
  return true;
}

}  // namespace engine
