// Occlusion by cells and portals: from the cell the eye is in, the walk goes through each portal
// it can see, narrowing the part of the screen through which the next cell shows to the portal's
// image. An object is drawn when a cell it touches is seen and its own image meets that part of
// the screen; an object reaching outside every cell belongs to the outdoors as well. An eye in no
// cell stands outdoors, which looks into rooms through their windows and outer doors.
#pragma once

#include <string>
#include <vector>

#include "engine/render/RenderMath.h"

namespace engine {

class VisibilityCells;

struct Box3 {
  Vec3 min, max;
};

class CellCulling {
 public:
  // The buildings in world space. With none, or one whose data is broken, everything is seen.
  void setBuildings(const std::vector<const VisibilityCells*>& buildings);

  // Part of the screen in clip coordinates (x, y in -1..1); empty when x0 >= x1 or y0 >= y1.
  struct ScreenRect {
    float x0 = 1, y0 = 1, x1 = -1, y1 = -1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
  };

  // What one camera sees.
  class View {
   public:
    // Whether an object with this world box (centre, half size) can show.
    bool sees(Vec3 center, Vec3 halfExtent) const;
    // The part of the screen a cell shows through (empty: hidden); index cells() for outdoors.
    ScreenRect cellRect(std::size_t cell) const { return rects_.empty() ? ScreenRect{-1, -1, 1, 1} : rects_[cell]; }

   private:
    friend class CellCulling;
    const CellCulling* owner_ = nullptr;  // null: everything is seen
    Mat4 viewProjection_;
    std::vector<ScreenRect> rects_;   // per cell, outdoors last
    std::vector<std::vector<ScreenRect>> walked_;  // per cell, the rects walked on from it
    std::vector<std::size_t> shown_;  // cells (not outdoors) with a rect
  };

  // The view from `eye` through `viewProjection`; `nearReach` is how far from the eye the near
  // plane's corners lie, so that a cell the near plane pokes into counts as the eye's too.
  View look(const Mat4& viewProjection, Vec3 eye, float nearReach) const;

  std::size_t cells() const { return cells_.size(); }
  int findCell(const std::string& name) const;  // -1 when missing (tests)

 private:
  struct Cell {
    Box3 box;
    std::vector<std::size_t> portals;
    std::string name;
  };
  struct Portal {
    std::size_t a, b;  // cell indices, cells_.size() for outdoors
    Box3 box;
  };
  void rebuild(const std::vector<const VisibilityCells*>& buildings);
  void walk(View& view, std::size_t cell, ScreenRect rect, int& budget) const;
  bool covered(const Box3& box, std::size_t from) const;

  std::vector<const VisibilityCells*> buildings_;
  bool usable_ = false;
  std::vector<Cell> cells_;
  std::vector<Portal> portals_;
  std::vector<std::size_t> outdoorPortals_;
};

}  // namespace engine
