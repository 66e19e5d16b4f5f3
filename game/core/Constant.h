// The game's shared vocabulary: run-time counters that carry the chosen episode and level from the
// menu into the game-play scene, the tags by which components find one another, and scene names.
#pragma once

#include <string>

#include "engine/core/Event.h"

// Every game event is a parameterless multicast callback.
using BasicCallBack = engine::Event;
using BasicCallBack1 = engine::Event;

struct Constant {
  static constexpr const char* World = "Neighbour";
  static constexpr const char* Point = "Episode";
  static constexpr const char* Phase = "Mission";
  static constexpr const char* Currency = "Coins";
  static constexpr const char* RewardedVid = "RewardedVid";
  static constexpr int RewardedforVid = 100;
  static constexpr const char* LevelComplete = "LevelComplete";

  // Process-wide; they keep their values across scene loads. 0 and 1 both mean the first episode.
  static inline int CurrEP = 0;
  static inline int CurrLevel = 0;
  static inline int ReplayLevel = 0;
  static inline int HintCount = -1;
  static inline int Count = 1;
  static inline int objectsCounter = 0;
  static inline int levelValue = 1;
  // The game's first level, which teaches doors and pick-ups; the first level of a later episode
  // is played by someone who has learnt them.
  static bool tutorialLevel() { return CurrLevel == 1 && (CurrEP == 0 || CurrEP == 1); }

  struct TAG {
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* DISABLESIGHT = "DisableSight";
    static constexpr const char* ENEMY = "Enemy";
    static constexpr const char* POOL_HANDLER = "PoolHandler";
    static constexpr const char* HUD = "HUD";
    static constexpr const char* WAY_POINT = "WayPoint";
    static constexpr const char* CineCam = "CineCam";
    static constexpr const char* COLLECTABLE = "Collectable";
    static constexpr const char* DOOR = "Door";
    static constexpr const char* HIDE_COl = "HideCollider";
    static constexpr const char* PLAYER_CAM = "PlayerCam";
    static constexpr const char* DESTRUCTABLE = "Destructable";
    static constexpr const char* MANAGER = "Manager";
    static constexpr const char* HINT = "Hint";
    static constexpr const char* NPC = "NPC";
    static constexpr const char* Penelope = "Penelope";
    static constexpr const char* Manager = "Manager";
  };

  struct SCENE {
    static constexpr const char* MAIN_MENU = "Menu";
    static constexpr const char* GAME_PLAY = "GamePlay";
    static constexpr const char* GAME_PLAY_SCIENTIST = "CrazyScientistGamePlay";
  };

  // Both write "event Is:: <name>" to the log; there is no analytics back end.
  static void LogDesignEvent(const std::string& eventName);
  static void LogProgressionEvent(const std::string& eventName);

  // Back to the values of a fresh start (tests call this between cases).
  static void resetStatics();
};
