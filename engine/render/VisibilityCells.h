// What can be seen from where in a building: its cells (rooms, stairwells; boxes in the object's
// frame) and the portals between them (doorways, arches, windows, floor openings; thin boxes).
// One side of a portal may be the outdoors, the cell of every point no cell holds. The camera pass
// walks them from the eye's cell and leaves out what lies behind walls (CellCulling.h). Doors
// count as open and glass as clear: a portal is an opening, whatever may fill it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

struct VisibilityCell {
  std::string name;
  Vec3 min, max;

  static void describe(TypeBuilder<VisibilityCell>& t) {
    t.field("name", &VisibilityCell::name).field("min", &VisibilityCell::min).field("max", &VisibilityCell::max);
  }
};

struct VisibilityPortal {
  std::string from, to;  // cell names, or "Outdoors"
  Vec3 min, max;

  static void describe(TypeBuilder<VisibilityPortal>& t) {
    t.field("from", &VisibilityPortal::from)
        .field("to", &VisibilityPortal::to)
        .field("min", &VisibilityPortal::min)
        .field("max", &VisibilityPortal::max);
  }
};

class VisibilityCells : public Component {
 public:
  static constexpr const char* kOutdoors = "Outdoors";

  std::vector<VisibilityCell> cells;
  std::vector<VisibilityPortal> portals;

  // What is wrong with the data, one line each (empty: usable). With any problem the renderer
  // draws everything rather than leave a hole in the picture.
  std::vector<std::string> problems() const;

  static void describe(TypeBuilder<VisibilityCells>& t) {
    t.field("cells", &VisibilityCells::cells)
        .field("portals", &VisibilityCells::portals)
        .warnings([](const VisibilityCells& self, std::vector<std::string>& out) {
          for (std::string& p : self.problems()) out.push_back(std::move(p) + "; every object is drawn");
        });
  }
};

}  // namespace engine
