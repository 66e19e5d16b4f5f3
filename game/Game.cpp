#include "game/Game.h"

#include "game/core/CoreTypes.h"

namespace game {

void registerTypes(engine::TypeRegistry& registry) { registerCoreTypes(registry); }

void resetStatics() { resetCoreStatics(); }

std::string levelOutcome(engine::Engine&) { return "none"; }

}  // namespace game
