// A HUD-sized canvas (~100 widgets: a joystick, a look pad, rows of buttons with labels, a scroll
// strip of pages, filled bars): layout and pointer routing per frame, and the same with drawing
// into a recording Draw2D (text and fills included, no GPU).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/RecordingDraw2D.h"
#include "engine/ui/Ui.h"

namespace {

using namespace engine;

template <class T>
T* add(SceneObject* o) {
  return o->addComponent<T>();
}

// Puts both anchors on one point, so `size` is the widget's full size and does not add to a
// stretched area.
RectTransform* rect(SceneObject* o, Vec2 anchor, Vec2 position, Vec2 size) {
  auto* r = add<RectTransform>(o);
  r->anchorMin = r->anchorMax = anchor;
  r->anchoredPosition = position;
  r->sizeDelta = size;
  return r;
}

// The constructor builds the canvas and runs one frame; after that, frame() feeds in scripted
// touches. `widgets` counts components, not objects, so an object with several adds several.
struct Hud {
  Engine e;
  Input* input;
  UiSystem* ui;
  RecordingDraw2D draw;
  int widgets = 0;

  Hud() {
    registerUiTypes(e.types());
    ui = &installUi(e);
    input = e.service<Input>();
    SceneObject* canvas = e.createObject("Canvas");
    add<Canvas>(canvas);

    SceneObject* pad = e.createObject("LookPad", canvas);
    auto* padRect = add<RectTransform>(pad);
    // The anchors span the right half of the canvas at full height, and the zero sizeDelta adds
    // nothing to that.
    padRect->anchorMin = {0.5f, 0};
    padRect->anchorMax = {1, 1};
    padRect->sizeDelta = {};
    add<RaycastArea>(pad);
    add<TouchPad>(pad);

    SceneObject* stick = e.createObject("Joystick", canvas);
    rect(stick, {0, 0}, {200, 200}, {200, 200});
    add<Image>(stick);
    SceneObject* thumb = e.createObject("Thumb", stick);
    add<Image>(thumb)->raycastTarget = false;
    add<Joystick>(stick)->thumb = rect(thumb, {0.5f, 0.5f}, {}, {80, 80});

    // 4 rows x 8 action buttons with labels: 64 widgets.
    for (int i = 0; i < 32; ++i) {
      SceneObject* b = e.createObject("Button" + std::to_string(i), canvas);
      // i % 8 is the column, counted leftwards from the right edge, and i / 8 the row, counted
      // upwards. Button 9 is in column 1, row 1, at (-170, 150). The 90 spacing leaves 10 between
      // buttons of 80.
      rect(b, {1, 0}, {-80.0f - 90 * (i % 8), 60.0f + 90 * (i / 8)}, {80, 80});
      add<Image>(b);
      add<Button>(b);
      SceneObject* label = e.createObject("Label", b);
      add<RectTransform>(label)->stretch();
      Text* t = add<Text>(label);
      t->text = "Act" + std::to_string(i);
      t->alignment = TextAnchor::MiddleCenter;
    }
    // A strip of 10 pages in a masked scroll view.
    SceneObject* scroll = e.createObject("Story", canvas);
    rect(scroll, {0.5f, 1}, {0, -150}, {400, 200});
    SceneObject* viewport = e.createObject("Viewport", scroll);
    add<RectTransform>(viewport)->stretch();
    add<Image>(viewport);
    add<RectMask>(viewport);
    SceneObject* strip = e.createObject("Strip", viewport);
    // Ten pages of 400 fill the 4000 width. With the pivots on the left edge, page i starts at 400
    // * i, so page 3 covers 1200 to 1600, and the 400-wide viewport has room for one page at a
    // time.
    auto* stripRect = rect(strip, {0, 0.5f}, {}, {4000, 200});
    stripRect->pivot = {0, 0.5f};
    for (int i = 0; i < 10; ++i) {
      SceneObject* page = e.createObject("Page" + std::to_string(i), strip);
      auto* r = rect(page, {0, 0.5f}, {400.0f * i, 0}, {400, 200});
      r->pivot = {0, 0.5f};
      add<Image>(page);
    }
    auto* sr = add<ScrollRect>(scroll);
    sr->content = stripRect;
    sr->viewport = viewport->getComponent<RectTransform>();
    sr->vertical = false;
    // 8 filled bars and a hint line.
    for (int i = 0; i < 8; ++i) {
      SceneObject* bar = e.createObject("Bar" + std::to_string(i), canvas);
      rect(bar, {0, 1}, {80.0f + 60 * i, -80}, {50, 50});
      Image* img = add<Image>(bar);
      img->imageType = ImageType::Filled;
      img->fillMethod = i % 2 ? FillMethod::Radial360 : FillMethod::Horizontal;
      // Fills run from 0.1 to 0.8, so no bar is empty or full.
      img->setFillAmount(0.1f * static_cast<float>(i + 1));
    }
    SceneObject* hint = e.createObject("Hint", canvas);
    rect(hint, {0.5f, 1}, {0, -40}, {800, 60});
    add<Text>(hint)->text = "Find the key and sneak past Mom without being seen";
    for (const auto& o : e.objects()) widgets += static_cast<int>(o->components().size());
    // Runs the first frame during set-up, which keeps its one-off work out of the timed loops.
    e.frame(1 / 60.f);
  }

  // One frame of a finger steering the joystick and another dragging the look pad.
  void frame(int i) {
    // A 60-frame cycle: both fingers go down at 0, move during 1 to 58 and lift at 59, back at
    // their starting points. Callers must pass consecutive values from 0, so that each touch down
    // gets its touch up. Input goes in before e.frame(), for that frame to handle.
    float t = static_cast<float>(i % 60);
    if (i % 60 == 0) {
      input->touchDown(1, {200, 520});
      input->touchDown(2, {900, 300});
    } else if (i % 60 == 59) {
      input->touchUp(1, {200, 520});
      input->touchUp(2, {900, 300});
    } else {
      input->touchMove(1, {200 + t, 520 - t});
      input->touchMove(2, {900 + 2 * t, 300});
    }
    e.frame(1 / 60.f);
  }
};

void BM_HudFrameHeadless(benchmark::State& state) {
  Hud hud;
  int i = 0;
  for (auto _ : state) hud.frame(i++);
  state.counters["components"] = hud.widgets;
}
BENCHMARK(BM_HudFrameHeadless);

void BM_HudFrameDrawn(benchmark::State& state) {
  Hud hud;
  // The engine is given only a pointer; the Hud owns the recorder. The constructor's frame has
  // already run without it.
  hud.e.setService<Draw2D>(&hud.draw);
  int i = 0;
  for (auto _ : state) {
    // Clearing before the frame, not after it, stops batches piling up and leaves the last frame's
    // batches for the counter below.
    hud.draw.clear();
    hud.frame(i++);
  }
  state.counters["batches"] = static_cast<double>(hud.draw.batches.size());
}
BENCHMARK(BM_HudFrameDrawn);

}  // namespace

BENCHMARK_MAIN();
