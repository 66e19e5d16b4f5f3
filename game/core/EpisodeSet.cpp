#include "game/core/EpisodeSet.h"

#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"
#include "game/core/LevelSpawner.h"

void EpisodeSet::describe(engine::TypeBuilder<EpisodeSet>& t) {
  // Before the spawner, which builds the level and places the adults on this set's word.
  t.executionOrder(-1100)
      .field("episode", &EpisodeSet::episode)
      .field("objects", &EpisodeSet::objects)
      .field("Mom", &EpisodeSet::Mom)
      .field("Dad", &EpisodeSet::Dad)
      .field("momCatchClip", &EpisodeSet::momCatchClip)
      .field("dadCatchClip", &EpisodeSet::dadCatchClip);
}

// As the spawner picks its list: 2 and 3 are theirs, every other value plays episode 1.
int EpisodeSet::currentEpisode() { return Constant::CurrEP == 2 || Constant::CurrEP == 3 ? Constant::CurrEP : 1; }

void EpisodeSet::awake() {
  bool playing = episode == currentEpisode();
  for (const auto& o : objects)
    if (o) o->setActive(playing);
  if (!playing) return;
  LevelSpawner* spawner = engine().findObjectOfType<LevelSpawner>();
  if (!spawner) return;
  if (Mom) {
    spawner->Mom = Mom;
    // Hiding tells the adult's alert relay to stop looking: it must be this episode's adult's.
    if (engine::SceneObject* relay = Mom->findChild("Relay"))
      if (auto* manager = engine().findObjectOfType<GameManagerScript>()) manager->neighbor = relay;
  }
  if (Dad) spawner->Dad = Dad;
  if (!momCatchClip.empty()) spawner->momCatchClip = momCatchClip;
  if (!dadCatchClip.empty()) spawner->dadCatchClip = dadCatchClip;
}
