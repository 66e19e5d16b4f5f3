// The story board: a strip of full-width picture pages in a scroll view, with a row of page dots
// and a button shown on the last page. Pages and dots are built from two templates; the strip
// snaps to pages, animates page changes and can play itself as a slideshow.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/ui/Widgets.h"

class Paging : public engine::Component {
 public:
  float MoveTime = 100;      // one 100-unit scroll step every MoveTime / 10000 s
  bool isTesting = false;    // random colours instead of pictures
  bool Auto_Play = false;
  bool Auto_Replay = false;
  float AutoPlayDelay = 3;   // seconds left on the current page, counted in whole seconds
  float saveDelay = 0;
  int Pages = 0;
  std::vector<engine::Sprite> StoryImages;
  // Our addition: the line told under each page (empty: none), shown by the page's "Caption" text.
  std::vector<std::string> StoryTexts;
  engine::Ref<engine::SceneObject> story;
  engine::Ref<engine::SceneObject> Button;  // shown only while the last page is in view
  engine::Ref<engine::RectTransform> PageWith, Scroll_Rect, Button_Rect;
  engine::Ref<engine::SceneObject> DummyImage, DummyToggleButton;
  std::vector<engine::Ref<engine::Image>> ImagePage;
  std::vector<engine::Ref<engine::Button>> Buttons;
  float Start_Scroll_RectPosition = 0;
  int CurrentPage = 0;
  float p = 0, lastPosition = 0;
  bool isButtonPress = false, jump = false;

  static constexpr engine::Color kDotOn{1, 1, 1, 1};
  static constexpr engine::Color kDotOff{0.5f, 0.5f, 0.5f, 1};

  void OnScroll();
  void SetButtons(std::string name);
  void JumpToNextPage();
  void JumpToPreviousPage();
  void JumpToFirstPage();
  void StartAgain();
  // Closes the story board. It is hidden, not destroyed, so that the menu can show it again.
  void OnCancelBtn();
  void ResetAll();
  void SetRectPositionByPage();
  float pageWidth() const;
  float stripX() const;

  void start() override;
  static void describe(engine::TypeBuilder<Paging>& t);

 private:
  engine::Routine scrollToPage(float position);
  engine::Routine AutoPlay();
  void buildPages();
  void setStripX(float x);
  void whitenDot(int listIndex);
  void stopScroll();
  void stepTo(int page);
  engine::RoutineHandle scroll_, autoPlay_;
};
