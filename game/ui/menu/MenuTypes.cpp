#include "game/ui/menu/MenuTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/menu/BottumBar.h"
#include "game/ui/menu/ButtonLocStateManagement.h"
#include "game/ui/menu/EpisodeManager.h"
#include "game/ui/menu/InvertYToggle.h"
#include "game/ui/menu/LevelDescription.h"
#include "game/ui/menu/LevelScreen.h"
#include "game/ui/menu/MainMenu.h"
#include "game/ui/menu/RetainDescription.h"
#include "game/ui/menu/SettingStepper.h"

void registerMenuTypes(engine::TypeRegistry& registry) {
  registry.addEnum<PlayerSetting>(
      {{"MusicVolume", 0}, {"EffectsVolume", 1}, {"VoiceVolume", 2}, {"LookSensitivity", 3}});
  registry.add<MainMenu>("MainMenu");
  registry.add<BottumBar>("BottumBar");
  registry.add<EpisodeManager>("EpisodeManager");
  registry.add<LevelScreen>("LevelScreen");
  registry.add<ButtonLocStateManagement>("ButtonLocStateManagement");
  registry.add<LevelDescription>("LevelDescription");
  registry.add<RetainDescription>("RetainDescription");
  registry.add<SettingStepper>("SettingStepper");
  registry.add<InvertYToggle>("InvertYToggle");
}
