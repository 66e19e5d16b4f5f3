// The game as a whole: every component type, and the process-wide state a fresh start clears.
#pragma once

#include <string>

namespace engine {
class Engine;
class TypeRegistry;
}  // namespace engine

namespace game {

void registerTypes(engine::TypeRegistry& registry);
// Back to a fresh start of the application: counters, class-level events, static flags.
void resetStatics();
// "won", "failed" or "none" for the level being played.
std::string levelOutcome(engine::Engine& engine);

}  // namespace game
