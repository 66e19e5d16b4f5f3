/*
 * Connects the type names used in scene data to the menu's C++ classes. The one function here
 * fills the registry it is given: first the two setting enums, then the components.
 */
#include "game/ui/menu/MenuTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/menu/BottumBar.h"
#include "game/ui/menu/ButtonLocStateManagement.h"
#include "game/ui/menu/EpisodeManager.h"
#include "game/ui/menu/LevelDescription.h"
#include "game/ui/menu/LevelScreen.h"
#include "game/ui/menu/MainMenu.h"
#include "game/ui/menu/MenuAnimations.h"
#include "game/ui/menu/Paging.h"
#include "game/ui/menu/PanelToggle.h"
#include "game/ui/menu/StoryControls.h"
#include "game/ui/menu/RetainDescription.h"
#include "game/ui/menu/SettingStepper.h"

void registerMenuTypes(engine::TypeRegistry& registry) {
  // The text is the name of a value and the number its enum value, so "LookSensitivity" stands for
  // 3. The pairs must stay in step with the enum's declaration.
  registry.addEnum<PlayerSetting>(
      {{"MusicVolume", 0}, {"EffectsVolume", 1}, {"VoiceVolume", 2}, {"LookSensitivity", 3}, {"WindowSize", 4}});
  registry.addEnum<PlayerToggle>({{"InvertY", 0}, {"FullScreen", 1}});
  // The string is the lookup name and need not follow a renamed class. A new menu component needs
  // its own line here to be found by name.
  registry.add<MainMenu>("MainMenu");
  registry.add<BottumBar>("BottumBar");
  registry.add<EpisodeManager>("EpisodeManager");
  registry.add<LevelScreen>("LevelScreen");
  registry.add<ButtonLocStateManagement>("ButtonLocStateManagement");
  registry.add<LevelDescription>("LevelDescription");
  registry.add<RetainDescription>("RetainDescription");
  registry.add<SettingStepper>("SettingStepper");
  registry.add<SettingToggle>("SettingToggle");
  registry.add<PanelToggle>("PanelToggle");
  registry.add<Paging>("Paging");
  registry.add<DragScrollRect>("DragScrollRect");
  registry.add<ButtonAction>("ButtonAction");
  registry.add<UIPaging>("UIPaging");
  registry.add<Spinner>("Spinner");
  registry.add<ScaleAnim>("ScaleAnim");
  registry.add<Scale>("Scale");
  registry.add<SelectedButtonAnimation>("SelectedButtonAnimation");
  registry.add<SpriteChanger>("SpriteChanger");
}
