// The episodes and levels the game ships, taken from the data: the episodes are the level lists
// the level spawner type has (levelEp1, levelEp2...), the levels are the entries the game-play
// scene gives each list. --episode and --level are checked against them.
#pragma once

#include <string>

namespace engine {
class Engine;
}

// "" when the episode and level can be played, or when the episode has no levels yet (the game
// then says so in its log and goes back to the menu); otherwise a message naming the valid range.
std::string checkEpisodeAndLevel(engine::Engine& e, int episode, int level);
