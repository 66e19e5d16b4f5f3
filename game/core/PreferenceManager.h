// The one place that reads and writes saved progress: current levels, unlocks, tutorial flags,
// power-up counters, rating and rewarded-video flags and coin balances. All values are integers.
#pragma once

#include <string>

class PreferenceManager {
 public:
  static constexpr const char* LEVEL_KEY = "Level";
  static constexpr const char* LOCK_LEVEL = "LevelLocked";
  static constexpr const char* HIDE_TUTORIAL_PLAYED = "HIDE_TUTORIAL_PLAYER";
  static constexpr const char* ROTATE_TUTORIAL = "RotateTutorial";
  static constexpr const char* FORWARD_TUTORIAL = "ForwardTutorial";
  static constexpr const char* BACKWARD_TUTORIAL = "BackwardTutorial";
  static constexpr const char* RADAR_TUTORIAL = "RadarTutorial";
  static constexpr const char* KEYCOLLECTION_TUTORIAL = "KEYTUTORIAL";
  static constexpr const char* DOORUNLOCK_TUTORIAL = "DOORUNLOCK";
  static constexpr const char* StunGun_TUTORIAL = "StunGun_TUTORIAL";
  static constexpr const char* STUN_COUNTER = "STUNCOUNTER";
  static constexpr const char* INVISIBLE_COUNTER = "INVISIBLECOUNTER";
  static constexpr const char* HAS_RATED = "HAS_RATED";
  static constexpr const char* STORYBOARD_SHOWN = "STORYBOARD_SHOWN";
  static constexpr const char* REWARDED_VIDEO_PLAYED = "REWARDED_VIDEO_PLAYED";
  static constexpr const char* CURRENT_BALANCE = "CURRENTBALANCE";
  // Player settings of the menu: volumes in percent, look sensitivity in percent of the
  // authored speed, invert-Y as a 0/1 flag.
  static constexpr const char* MUSIC_VOLUME = "MusicVolume";
  static constexpr const char* EFFECTS_VOLUME = "EffectsVolume";
  static constexpr const char* VOICE_VOLUME = "VoiceVolume";
  static constexpr const char* LOOK_SENSITIVITY = "LookSensitivity";
  static constexpr const char* INVERT_Y = "InvertY";
  // Desktop display: full screen as a 0/1 flag, the window size as an index into the sizes the
  // settings offer.
  static constexpr const char* FULL_SCREEN = "FullScreen";
  static constexpr const char* WINDOW_SIZE = "WindowSize";
  // The rate-us question has been asked once (it is never asked again).
  static constexpr const char* RATE_US_ASKED = "RATE_US_ASKED";
  static constexpr int kMaxVolume = 100;
  static constexpr int kMinSensitivity = 25;
  static constexpr int kMaxSensitivity = 300;

  // Working values, not stored.
  static inline int stunCounter = 2;
  static inline int invisibleCounter = 2;
  static inline bool paintSpray = false;
  static int currentBalance();  // last known "CURRENTBALANCE", read from the store on first use

  // "Level" + the episode (0 for the first episode, then 2 or 3); levels above 14 are ignored.
  static int getCurrentLevel();
  static void setCurrentLevel(int currLevel);
  // The highest level of the selected episode the player may start. Each episode keeps its own:
  // "LevelLocked" for the first (as saved by every earlier version), "LevelLocked2" and
  // "LevelLocked3" for the others, so winning in one episode never opens levels of another.
  static int getLevelLockingIndex();
  static void setLevelLockingIndex(int value);
  static std::string lockKey();

  static int getHideTutorialPlayed();
  static void setHideTutorialPlayed();
  static int getRotateTutorialValue();
  static void setRotateTutorialValue(int value);
  static int getForwardTutorialValue();
  static void setForwardTutorialValue(int value);
  static int getBackwardTutorialValue();
  static void setBackwardTutorialValue(int value);
  static int GetRadarValue();
  static void SetRadarValue(int value);
  static int getKeyTutorialValue();
  static void setKeyTutorialValue(int value);
  static int getDoorUnlockTutorial();
  static void setDoorUnlockTutorial(int value);
  static bool getStunGunTutorial();
  static void setStunGunTutorial();
  static int GetStunCounter();
  static void SetStunCounter(int val);  // also marks the stun-gun tutorial as shown
  static int GetInvisibleCounter();
  static void SetInvisibleCounter(int val);
  static bool getHasRated();
  static void setHasRated();
  static bool getStoryBoardShown();
  static void setStoryBoardShown();
  static int getRewardedVideoPlayed();
  static void setRewardedVideoPlayed(int value);
  static int GetCurrentBalance();
  static void SetCurrentBalance(int value);
  static int getCoins();
  static void AddCoins(int coinsToAdd);
  // Adds its argument, like AddCoins: callers are expected to pass a negative amount.
  static void subCoins(int coinsToSubtract);
  // Settings are clamped to their ranges when stored; a stored value outside its range reads as
  // the default.
  static int getMusicVolume();
  static void setMusicVolume(int percent);
  static int getEffectsVolume();
  static void setEffectsVolume(int percent);
  static int getVoiceVolume();
  static void setVoiceVolume(int percent);
  static int getLookSensitivity();
  static void setLookSensitivity(int percent);
  static bool getInvertY();
  static void setInvertY(bool invert);
  static bool getFullScreen();
  static void setFullScreen(bool on);
  static int getWindowSize();
  static void setWindowSize(int index);
  // An episode's last level has been won ("EpisodeComplete" + the episode, 1 to 3).
  static bool getEpisodeComplete(int episode);
  static void setEpisodeComplete(int episode);
  static bool getRateUsAsked();
  static void setRateUsAsked();
  // Counts changes of the player settings, so that readers (the look) pick them up at once.
  static inline int settingsRevision = 0;
  static bool getLabColliderChecked();
  static void setLabColliderChecked(bool labCollider);

  // The key of the current level for the selected episode.
  static std::string levelKey();
  // Forget the working values (a fresh start of the application).
  static void resetStatics();

 private:
  static int read(const char* key, int defaultValue);
  static int readSetting(const char* key, int defaultValue, int low, int high);
  static void write(const char* key, int value);
};
