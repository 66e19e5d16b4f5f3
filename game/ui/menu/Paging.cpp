/*
 * Builds the pages and dots, then slides the whole strip under a fixed view: counting from 0, page
 * n is in view when the strip stands at -n page widths. CurrentPage holds the wanted page,
 * setStripX() moves the strip, and OnScroll() reads the position back to light a dot and show the
 * last-page button. AutoPlay() counts down and advances the page, while scrollToPage() animates
 * the change. start() has to run first, since it stores the full delay that later page changes
 * restore.
 */
#include "game/ui/menu/Paging.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Random.h"
#include "engine/ui/Layout.h"

void Paging::describe(engine::TypeBuilder<Paging>& t) {
  t.field("MoveTime", &Paging::MoveTime)
      .field("isTesting", &Paging::isTesting)
      .field("Auto_Play", &Paging::Auto_Play)
      .field("Auto_Replay", &Paging::Auto_Replay)
      .field("AutoPlayDelay", &Paging::AutoPlayDelay)
      .field("Pages", &Paging::Pages)
      .field("StoryImages", &Paging::StoryImages)
      .field("StoryTexts", &Paging::StoryTexts)
      .field("story", &Paging::story)
      .field("Button", &Paging::Button)
      .field("PageWith", &Paging::PageWith)
      .required()
      .field("Scroll_Rect", &Paging::Scroll_Rect)
      .required()
      .field("Button_Rect", &Paging::Button_Rect)
      .required()
      .field("DummyImage", &Paging::DummyImage)
      .required()
      .field("DummyToggleButton", &Paging::DummyToggleButton)
      .required()
      .op("OnScroll", &Paging::OnScroll)
      .op("SetButtons", &Paging::SetButtons)
      .op("JumpToNextPage", &Paging::JumpToNextPage)
      .op("JumpToPreviousPage", &Paging::JumpToPreviousPage)
      .op("JumpToFirstPage", &Paging::JumpToFirstPage)
      .op("StartAgain", &Paging::StartAgain)
      .op("OnCancelBtn", &Paging::OnCancelBtn)
      .op("ResetAll", &Paging::ResetAll)
      .op("SetRectPositionByPage", &Paging::SetRectPositionByPage);
}

float Paging::pageWidth() const { return PageWith ? PageWith->size().x : 0; }
float Paging::stripX() const { return Scroll_Rect ? Scroll_Rect->anchoredPosition.x : 0; }
void Paging::setStripX(float x) {
  if (Scroll_Rect) Scroll_Rect->anchoredPosition = {x, 0};
}

void Paging::start() {
  CurrentPage = 0;
  // AutoPlayDelay is itself counted down during the show, so the full value is kept here.
  saveDelay = AutoPlayDelay;
  buildPages();
  Start_Scroll_RectPosition = stripX();
  OnScroll();
  if (Auto_Play) autoPlay_ = startRoutine(AutoPlay(), "AutoPlay");
}

// Uses both templates and both holders directly and relies on describe() marking them required.
// Called by start() and ResetAll(); it only adds objects, so old pages must be removed before.
void Paging::buildPages() {
  ImagePage.clear();
  Buttons.clear();
  float width = pageWidth();
  if (Scroll_Rect) Scroll_Rect->sizeDelta.x = width * Pages;
  for (int i = 0; i < Pages; ++i) {
    engine::SceneObject* page = engine().instantiate(*DummyImage, &Scroll_Rect->gameObject());
    page->setName("Page" + std::to_string(i + 1));
    page->transform().setLocalScale({1, 1, 1});
    if (auto* rt = page->getComponent<engine::RectTransform>()) rt->sizeDelta.x = width;
    page->setActive(true);
    auto* image = page->getComponent<engine::Image>();
    if (image) {
      if (isTesting) {
        engine::Random& random = engine().random();
        image->color = {random.value(), random.value(), random.value(), 1};
      } else if (i < static_cast<int>(StoryImages.size())) {
        image->sprite = StoryImages[i];
      }
      ImagePage.emplace_back(image);
    }
    if (engine::SceneObject* caption = page->findChild("Caption"))
      if (auto* text = caption->getComponent<engine::Text>())
        text->text = i < static_cast<int>(StoryTexts.size()) ? StoryTexts[i] : "";

    engine::SceneObject* dot = engine().instantiate(*DummyToggleButton, &Button_Rect->gameObject());
    // Dots are named from the last page down: with 5 pages, Buttons[0] is "5" and Buttons[4] is
    // "1". SetButtons() and whitenDot() depend on this order.
    dot->setName(std::to_string(Pages - i));
    dot->transform().setLocalScale({1, 1, 1});
    dot->setActive(true);
    if (auto* button = dot->getComponent<engine::Button>()) {
      button->listeners().add(*dot, "CallParentFunction");
      Buttons.emplace_back(button);
    }
  }
  // The dots were made last page first: the row shows them the other way, page 1 on the left.
  for (auto it = Buttons.rbegin(); it != Buttons.rend(); ++it)
    if (*it) {
      (*it)->gameObject().setParent(nullptr, false);
      (*it)->gameObject().setParent(&Button_Rect->gameObject(), false);
    }
  // Lay the new pages out at once.
  if (auto* layout = Scroll_Rect->getComponent<engine::LayoutGroup>()) {
    layout->setEnabled(false);
    layout->setEnabled(true);
    layout->arrange();
  }
}

// Takes a position in Buttons, not a page number. All dots are dimmed first, so an index out of
// range leaves none lit.
void Paging::whitenDot(int listIndex) {
  for (auto& b : Buttons)
    if (b)
      if (auto* g = b->graphic()) g->color = kDotOff;
  if (listIndex >= 0 && listIndex < static_cast<int>(Buttons.size()) && Buttons[listIndex])
    if (auto* g = Buttons[listIndex]->graphic()) g->color = kDotOn;
}

void Paging::OnScroll() {
  float width = pageWidth();
  lastPosition = p;
  // With pages 800 wide and the strip moved from 0 to -1600, p is 2, the third page. Of 5 pages
  // that lights Buttons[2], the dot named "3".
  p = width > 0 ? std::fabs(stripX() - Start_Scroll_RectPosition) / width : 0;
  // The small addition absorbs rounding: 1.99995 counts as page 2, not 1.
  int whole = static_cast<int>(std::floor(p + 1e-4f));
  if (Button) Button->setActive(Pages == whole + 1);
  whitenDot(Pages - whole - 1);
}

// Takes the name of the pressed dot, counted from 1: "2" of 5 lights Buttons[3] and sets
// CurrentPage to 1. The running scroll is stopped first, or it would go on moving the strip.
void Paging::SetButtons(std::string name) {
  stopScroll();
  char* end = nullptr;
  long n = std::strtol(name.c_str(), &end, 10);
  if (end == name.c_str() || *end != '\0' || n < 1 || n > Pages) return;  // not one of the dots
  whitenDot(Pages - static_cast<int>(n));
  CurrentPage = static_cast<int>(n) - 1;
  isButtonPress = true;
  SetRectPositionByPage();
}

void Paging::SetRectPositionByPage() {
  setStripX(-CurrentPage * pageWidth());
  OnScroll();
}

void Paging::stopScroll() {
  if (scroll_) stopRoutine(scroll_);
  scroll_ = {};
}

// Animates only towards later pages; for an earlier one the loop is skipped and the strip jumps.
// Steps of 100 can overshoot: going to -250 it stops at -300, and the final snap puts it on
// CurrentPage's exact place.
engine::Routine Paging::scrollToPage(float position) {
  if (position < stripX()) {
    while (stripX() - position > 1) {
      co_await engine::wait(MoveTime / 10000);
      setStripX(stripX() - 100);
    }
  }
  OnScroll();
  SetRectPositionByPage();
  isButtonPress = false;
}

engine::Routine Paging::AutoPlay() {
  while (CurrentPage < Pages) {
    stopScroll();
    scroll_ = startRoutine(scrollToPage(-CurrentPage * pageWidth()), "scrollToPage");
    // The delay is spent in whole seconds, so 2.5 takes three waits. Stepping to a page by hand
    // refills it, and that page then gets its full time.
    while (AutoPlayDelay > 0) {
      co_await engine::wait(1);
      AutoPlayDelay -= 1;
    }
    AutoPlayDelay = saveDelay;
    if (CurrentPage < Pages) ++CurrentPage;
    // The loop still runs on through the last page's own delay; the flag only matters to a later
    // start() or ResetAll().
    if (CurrentPage == Pages - 1) Auto_Play = false;
  }
  // The show is over: the last page stays in view (a page past the end would be empty).
  CurrentPage = Pages - 1;
}

// Jumps without animation and restarts the countdown. StopMovement() ends any leftover drag
// motion, which would carry the strip off the page.
void Paging::stepTo(int page) {
  CurrentPage = page;
  AutoPlayDelay = saveDelay;
  SetRectPositionByPage();
  jump = false;
  if (PageWith)
    if (auto* view = PageWith->getComponent<engine::ScrollRect>()) view->StopMovement();
}

// Past the last page (also where a finished slideshow leaves the count) it wraps to the first.
void Paging::JumpToNextPage() { stepTo(CurrentPage + 1 >= Pages ? 0 : CurrentPage + 1); }
void Paging::JumpToPreviousPage() { stepTo(CurrentPage > 0 ? CurrentPage - 1 : 0); }

void Paging::JumpToFirstPage() {
  SetRectPositionByPage();
  if (Auto_Replay) autoPlay_ = startRoutine(AutoPlay(), "AutoPlay");
}

void Paging::StartAgain() {
  Auto_Play = true;
  autoPlay_ = startRoutine(AutoPlay(), "AutoPlay");
}

void Paging::OnCancelBtn() {
  if (story) story->setActive(false);
}

// Rebuilds the board at page 1. Every child of the two holders is destroyed, so the templates must
// be kept elsewhere. AutoPlayDelay must hold the full delay on entry, because it is stored as the
// new saveDelay.
void Paging::ResetAll() {
  ImagePage.clear();
  Buttons.clear();
  for (engine::RectTransform* holder : {Scroll_Rect.get(), Button_Rect.get()})
    if (holder)
      for (engine::SceneObject* child : std::vector<engine::SceneObject*>(holder->gameObject().children())) {
        child->setActive(false);  // out of the layout now; gone at the end of the frame
        engine().destroy(child);
      }
  stopScroll();
  // The old slideshow has to end here, or it would advance CurrentPage alongside the one started
  // below.
  if (autoPlay_) stopRoutine(autoPlay_);
  autoPlay_ = {};
  CurrentPage = 0;
  saveDelay = AutoPlayDelay;
  buildPages();
  setStripX(0);
  Start_Scroll_RectPosition = 0;
  OnScroll();
  if (Auto_Play) autoPlay_ = startRoutine(AutoPlay(), "AutoPlay");
}
