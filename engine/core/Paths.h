// Where the game's data lives.
#pragma once

#include <string>

namespace engine {

// $PRANKHOUSE_ASSET_DIR, else an "assets" folder next to the executable, else an installed
// game's ../share/<executable's name>/assets, else the source tree's.
std::string defaultAssetDirectory();
// True when `name` is a plain asset name (letters, digits, '_', '-', '.', and '/' between parts),
// so that it cannot leave the asset folder.
bool isSafeAssetName(const std::string& name);

}  // namespace engine
