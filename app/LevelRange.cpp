/*
 * Checks an episode and level number against the game's data and words the complaint when one is
 * out of range. The episode count comes from the fields of the spawner type, the level count from
 * the game-play scene file, which findSpawner reads anew on each call. The episode is settled
 * first, because its number picks the list whose entries are counted.
 */
#include "app/LevelRange.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/JsonText.h"
#include "game/core/Constant.h"

namespace {

constexpr const char* kSpawnerType = "LevelSpawner";
constexpr const char* kListPrefix = "levelEp";

// The level spawner's component in the game-play scene, or null when the scene has none.
nlohmann::json findSpawner(const engine::Engine& e) {
  std::ifstream in(e.assetDir() + "/scenes/" + Constant::SCENE::GAME_PLAY + ".json", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  nlohmann::json scene;
  std::string error;
  if (!in || !engine::parseJson(text, scene, error, true) || !scene.is_object()) return nullptr;
  // Walks the object tree with its own stack instead of recursion. The pointers lead into scene,
  // which must not change while they are in use; the component found is returned as a copy and so
  // outlives it.
  std::vector<const nlohmann::json*> objects;
  if (auto roots = scene.find("objects"); roots != scene.end() && roots->is_array())
    for (const auto& o : *roots) objects.push_back(&o);
  while (!objects.empty()) {
    const nlohmann::json& o = *objects.back();
    objects.pop_back();
    if (!o.is_object()) continue;
    if (auto list = o.find("components"); list != o.end() && list->is_array())
      for (const auto& c : *list)
        if (c.is_object() && c.value("type", "") == kSpawnerType) return c;
    if (auto children = o.find("children"); children != o.end() && children->is_array())
      for (const auto& c : *children) objects.push_back(&c);
  }
  return nullptr;
}

}  // namespace

std::string checkEpisodeAndLevel(engine::Engine& e, int episode, int level) {
  const engine::TypeInfo* type = e.types().find(kSpawnerType);
  // Without the type there is no range to check against, so any numbers pass.
  if (!type) return "";
  int episodes = 0;
  for (const engine::FieldInfo& f : type->fields)
    if (f.name.rfind(kListPrefix, 0) == 0) ++episodes;
  if (episode < 1 || episode > episodes)
    return "--episode " + std::to_string(episode) + ": the episodes are 1 to " + std::to_string(episodes);
  nlohmann::json spawner = findSpawner(e);
  // A missing spawner is a null json, on which end() still works, so it comes out as zero levels,
  // just like a missing or empty list.
  auto list = spawner.is_object() ? spawner.find(kListPrefix + std::to_string(episode)) : spawner.end();
  int levels = list != spawner.end() && list->is_array() ? static_cast<int>(list->size()) : 0;
  // With no levels to count, 1 and up pass and only 0 or less is refused.
  if (levels == 0) return level < 1 ? "--level " + std::to_string(level) + ": levels count from 1" : "";
  if (level >= 1 && level <= levels) return "";
  return "--level " + std::to_string(level) + ": episode " + std::to_string(episode) + " has levels 1 to " +
         std::to_string(levels);
}
