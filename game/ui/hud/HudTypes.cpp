/*
 * Makes the HUD folder's components known to the engine and clears the state they keep in static
 * members. registerHudTypes pairs a C++ class with a text name in the registry it is handed, while
 * resetHudStatics works on the classes themselves and needs no registry or live object.
 */
#include "game/ui/hud/HudTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/ui/hud/AsisstantDialogue.h"
#include "game/ui/hud/Assistant.h"
#include "game/ui/hud/Caption.h"
#include "game/ui/hud/SelfTalkOnStart.h"
#include "game/ui/hud/Blink.h"
#include "game/ui/hud/ButtonShortcut.h"
#include "game/ui/hud/ChangeHairColorClass.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/hud/HintUpdater.h"
#include "game/ui/hud/PowerUpButtons.h"
#include "game/ui/hud/Radar.h"
#include "game/ui/hud/ClearShot.h"
#include "game/ui/hud/MapPosition.h"
#include "game/ui/hud/ViewTutorials.h"
#include "game/ui/hud/DiableSecondaryCam.h"
#include "game/ui/hud/SecondaryCam.h"
#include "game/ui/hud/TestHud.h"
#include "game/ui/hud/ShownWith.h"
#include "game/ui/hud/HiddenDuringShots.h"
#include "game/ui/hud/Update_Hint.h"
// Lessons and screen effects
#include "game/ui/hud/FadeInOut.h"
#include "game/ui/hud/FootprintsBlinking.h"
#include "game/ui/hud/FootprintsDisable.h"
#include "game/ui/hud/HeartBeatEffect.h"
#include "game/ui/hud/HideBtnBllink.h"
#include "game/ui/hud/LessonsAfterBriefing.h"
#include "game/ui/hud/RotateTutorialScript.h"
#include "game/ui/hud/ShowNeighbourTutorial.h"
#include "game/ui/hud/TutorialPanel.h"

// The text name repeats the class name letter for letter, odd spellings included. Changing the
// string alone changes the name the registry knows the type by, so anything that looks a type up
// by name has to change with it. A new component needs its header included above and a line here.
void registerHudTypes(engine::TypeRegistry& registry) {
  registry.add<Blink>("Blink");
  registry.add<HUD>("HUD");
  registry.add<ChangeHairColorClass>("ChangeHairColorClass");
  registry.add<Assistant>("Assistant");
  registry.add<AsisstantDialogue>("AsisstantDialogue");
  registry.add<SelfTalkOnStart>("SelfTalkOnStart");
  registry.add<Caption>("Caption");
  registry.add<HintManager>("HintManager");
  registry.add<HintUpdater>("HintUpdater");
  registry.add<Update_Hint>("Update_Hint");
  registry.add<SecondaryCam>("SecondaryCam");
  registry.add<TestHud>("TestHud");
  registry.add<ShownWith>("ShownWith");
  registry.add<HiddenDuringShots>("HiddenDuringShots");
  registry.add<ButtonShortcut>("ButtonShortcut");
  // Lessons and screen effects
  registry.add<TutorialPanel>("TutorialPanel");
  registry.add<ShowNeighbourTutorial>("ShowNeighbourTutorial");
  registry.add<RotateTutorialScript>("RotateTutorialScript");
  registry.add<HeartBeatEffect>("HeartBeatEffect");
  registry.add<FadeInOut>("FadeInOut");
  registry.add<FootprintsBlinking>("FootprintsBlinking");
  registry.add<FootprintsDisable>("FootprintsDisable");
  registry.add<HideBtnBllink>("HideBtnBllink");
  registry.add<LessonsAfterBriefing>("LessonsAfterBriefing");
  registry.add<PowerUpButtons>("PowerUpButtons");
  // Radar has two fields of its own enum types, so the names of their values are registered just
  // ahead of the component that uses them.
  Radar::registerEnums(registry);
  registry.add<Radar>("Radar");
  registry.add<MapPosition>("MapPosition");
  registry.add<ClearShot>("ClearShot");
  registry.add<RadarTutorial>("RadarTutorial");
  registry.add<MapTutorial>("MapTutorial");
  registry.add<DiableSecondaryCam>("DiableSecondaryCam");
}

// Static members live as long as the program, not as long as one HUD or Assistant, so entries left
// from earlier play would otherwise still be there for the next. A class in this folder that gains
// static state needs its reset added here.
void resetHudStatics() {
  HUD::ThrowObjectByForce.clear();
  Assistant::Active.clear();
  ChangeHairColorClass::resetStatics();
}
