#include "engine/render/CellCulling.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/VisibilityCells.h"

namespace engine {

namespace {

using ScreenRect = CellCulling::ScreenRect;

constexpr ScreenRect kFullScreen{-1, -1, 1, 1};
// Depth (in front of the eye) of the plane boxes reaching behind the eye are cut at.
constexpr float kNearestW = 1e-4f;
// Walk steps before giving up on narrowing (a rect only ever grows, so this is a safety net).
constexpr int kWalkBudget = 20000;
// Touching a cell counts, give or take this (the face an object turns to a cell may be all the
// cell shows of it).
constexpr float kTouch = 1e-3f;
// Slivers thinner than this cut off an object where it leaves a cell do not count.
constexpr float kSliver = 1e-3f;

Box3 worldBox(const Transform& t, Vec3 min, Vec3 max) {
  Box3 out{{1e30f, 1e30f, 1e30f}, {-1e30f, -1e30f, -1e30f}};
  for (int i = 0; i < 8; ++i) {
    Vec3 p = t.transformPoint({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
    for (int k = 0; k < 3; ++k) {
      out.min[k] = std::min(out.min[k], p[k]);
      out.max[k] = std::max(out.max[k], p[k]);
    }
  }
  return out;
}

bool overlaps(const Box3& a, const Box3& b, float margin = 0) {
  for (int k = 0; k < 3; ++k)
    if (a.max[k] + margin < b.min[k] || b.max[k] + margin < a.min[k]) return false;
  return true;
}

bool contains(const Box3& outer, const Box3& inner) {
  for (int k = 0; k < 3; ++k)
    if (inner.min[k] < outer.min[k] || inner.max[k] > outer.max[k]) return false;
  return true;
}

bool overlaps(const ScreenRect& a, const ScreenRect& b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

bool contains(const ScreenRect& outer, const ScreenRect& inner) {
  return inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 && inner.y1 <= outer.y1;
}

ScreenRect intersection(const ScreenRect& a, const ScreenRect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

ScreenRect bounding(const ScreenRect& a, const ScreenRect& b) {
  if (a.empty()) return b;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// The screen rectangle round the part of a box's image in front of the eye. A box that reaches
// behind the eye is cut where it crosses a plane just in front of it: what lies that close
// spreads out over the screen on its side, what lies behind shows nowhere.
ScreenRect project(const Mat4& vp, const Box3& box) {
  struct Clip {
    float x, y, w;
  } corner[8];
  for (int i = 0; i < 8; ++i) {
    Vec3 p{i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y, i & 4 ? box.max.z : box.min.z};
    corner[i] = {vp.at(0, 0) * p.x + vp.at(0, 1) * p.y + vp.at(0, 2) * p.z + vp.at(0, 3),
                 vp.at(1, 0) * p.x + vp.at(1, 1) * p.y + vp.at(1, 2) * p.z + vp.at(1, 3),
                 vp.at(3, 0) * p.x + vp.at(3, 1) * p.y + vp.at(3, 2) * p.z + vp.at(3, 3)};
  }
  ScreenRect r{1e30f, 1e30f, -1e30f, -1e30f};
  auto add = [&](float x, float y, float w) {
    r = {std::min(r.x0, x / w), std::min(r.y0, y / w), std::max(r.x1, x / w), std::max(r.y1, y / w)};
  };
  for (int i = 0; i < 8; ++i) {
    const Clip& a = corner[i];
    if (a.w >= kNearestW) add(a.x, a.y, a.w);
    for (int axis : {1, 2, 4}) {  // the box's edges, each once, where they cross the plane
      if (i & axis) continue;
      const Clip& b = corner[i | axis];
      if ((a.w < kNearestW) == (b.w < kNearestW)) continue;
      float t = (kNearestW - a.w) / (b.w - a.w);
      add(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, kNearestW);
    }
  }
  return r;  // empty when all of it lies behind
}

bool touchesSphere(const Box3& b, Vec3 c, float radius) {
  float d = 0;
  for (int k = 0; k < 3; ++k) {
    float e = std::max({b.min[k] - c[k], 0.0f, c[k] - b.max[k]});
    d += e * e;
  }
  return d <= radius * radius;
}

}  // namespace

void CellCulling::setBuildings(const std::vector<const VisibilityCells*>& buildings) {
  if (buildings != buildings_) rebuild(buildings);
  if (!usable_) return;
  // The boxes follow their buildings' objects.
  std::size_t cell = 0, portal = 0;
  for (const VisibilityCells* b : buildings_) {
    const Transform& t = b->transform();
    for (const VisibilityCell& c : b->cells) cells_[cell++].box = worldBox(t, c.min, c.max);
    for (const VisibilityPortal& p : b->portals) portals_[portal++].box = worldBox(t, p.min, p.max);
  }
}

void CellCulling::rebuild(const std::vector<const VisibilityCells*>& buildings) {
  buildings_ = buildings;
  cells_.clear();
  portals_.clear();
  outdoorPortals_.clear();
  usable_ = !buildings.empty() && std::all_of(buildings.begin(), buildings.end(), [](const VisibilityCells* b) {
    return b->problems().empty();
  });
  if (!usable_) return;
  // Buildings stand apart: each one's names are its own.
  std::vector<std::unordered_map<std::string, std::size_t>> index(buildings.size());
  for (std::size_t b = 0; b < buildings.size(); ++b)
    for (const VisibilityCell& c : buildings[b]->cells) {
      index[b][c.name] = cells_.size();
      cells_.push_back({{}, {}, c.name});
    }
  std::size_t outdoors = cells_.size();
  for (std::size_t b = 0; b < buildings.size(); ++b)
    for (const VisibilityPortal& p : buildings[b]->portals) {
      auto side = [&](const std::string& name) {
        return name == VisibilityCells::kOutdoors ? outdoors : index[b].at(name);
      };
      std::size_t at = portals_.size();
      portals_.push_back({side(p.from), side(p.to), {}});
      for (std::size_t s : {portals_.back().a, portals_.back().b})
        (s == outdoors ? outdoorPortals_ : cells_[s].portals).push_back(at);
    }
}

int CellCulling::findCell(const std::string& name) const {
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (cells_[i].name == name) return static_cast<int>(i);
  return -1;
}

CellCulling::View CellCulling::look(const Mat4& viewProjection, Vec3 eye, float nearReach) const {
  View view;
  if (!usable_) return view;
  view.owner_ = this;
  view.viewProjection_ = viewProjection;
  view.rects_.assign(cells_.size() + 1, ScreenRect{});
  view.walked_.assign(cells_.size() + 1, {});
  int budget = kWalkBudget;
  bool inside = false;
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (touchesSphere(cells_[i].box, eye, nearReach)) {
      inside = true;
      walk(view, i, kFullScreen, budget);
    }
  if (!inside) walk(view, cells_.size(), kFullScreen, budget);
  view.walked_.clear();
  if (budget <= 0) {
    view.owner_ = nullptr;  // a tangle of portals: draw everything rather than guess
    return view;
  }
  for (std::size_t i = 0; i < cells_.size(); ++i)
    if (!view.rects_[i].empty()) view.shown_.push_back(i);
  return view;
}

void CellCulling::walk(View& view, std::size_t cell, ScreenRect rect, int& budget) const {
  if (--budget <= 0) return;
  // Nothing new to see from here when an earlier walk through this cell had all of this rect.
  std::vector<ScreenRect>& walked = view.walked_[cell];
  for (const ScreenRect& before : walked)
    if (contains(before, rect)) return;
  walked.push_back(rect);
  view.rects_[cell] = bounding(view.rects_[cell], rect);
  const std::vector<std::size_t>& exits = cell == cells_.size() ? outdoorPortals_ : cells_[cell].portals;
  for (std::size_t i : exits) {
    const Portal& p = portals_[i];
    ScreenRect through = intersection(rect, project(view.viewProjection_, p.box));
    if (through.empty()) continue;
    walk(view, p.a == cell ? p.b : p.a, through, budget);
  }
}

// Whether the cells from index `from` on fill the box: each cell that overlaps it is taken away
// and what is left (up to six boxes) must be filled by the cells after it.
bool CellCulling::covered(const Box3& box, std::size_t from) const {
  for (std::size_t i = from; i < cells_.size(); ++i) {
    const Box3& c = cells_[i].box;
    if (!overlaps(box, c)) continue;
    if (contains(c, box)) return true;
    Box3 rest = box;
    for (int k = 0; k < 3; ++k) {
      if (rest.min[k] < c.min[k]) {
        Box3 below = rest;
        below.max[k] = c.min[k];
        if (below.max[k] - below.min[k] >= kSliver && !covered(below, i + 1)) return false;
        rest.min[k] = c.min[k];
      }
      if (rest.max[k] > c.max[k]) {
        Box3 above = rest;
        above.min[k] = c.max[k];
        if (above.max[k] - above.min[k] >= kSliver && !covered(above, i + 1)) return false;
        rest.max[k] = c.max[k];
      }
    }
    return true;  // what is left lies inside this cell
  }
  return false;
}

bool CellCulling::View::sees(Vec3 center, Vec3 halfExtent) const {
  if (!owner_) return true;
  Box3 box{center - halfExtent, center + halfExtent};
  bool projected = false;
  ScreenRect image;
  auto imageMeets = [&](const ScreenRect& rect) {
    if (!projected) {
      image = project(viewProjection_, box);
      projected = true;
    }
    return overlaps(image, rect);
  };
  for (std::size_t i : shown_)
    if (overlaps(box, owner_->cells_[i].box, kTouch) && imageMeets(rects_[i])) return true;
  const ScreenRect& outdoors = rects_.back();
  return !outdoors.empty() && imageMeets(outdoors) && !owner_->covered(box, 0);
}

}  // namespace engine
