/*
 * Checks the cells first, gathering the names they may go by, then checks the portals against that
 * set. All findings are collected, so one call reports all of them.
 */
#include "engine/render/VisibilityCells.h"

#include <set>

namespace engine {

namespace {

// Strict on each axis: a flat box holds no volume and fails, whereas a portal may be flat.
bool hasSize(Vec3 min, Vec3 max) { return max.x > min.x && max.y > min.y && max.z > min.z; }

}  // namespace

std::vector<std::string> VisibilityCells::problems() const {
  std::vector<std::string> out;
  std::set<std::string> names;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const VisibilityCell& c = cells[i];
    std::string at = "cell " + std::to_string(i) + " \"" + c.name + "\"";
    // A name refused here never enters `names`, so a portal that uses an empty name is reported as
    // well.
    if (c.name.empty() || c.name == kOutdoors) out.push_back(at + " needs a name of its own");
    else if (!names.insert(c.name).second) out.push_back(at + " is named twice");
    if (!hasSize(c.min, c.max)) out.push_back(at + " has no size (min must lie below max on every axis)");
  }
  for (std::size_t i = 0; i < portals.size(); ++i) {
    const VisibilityPortal& p = portals[i];
    std::string at = "portal " + std::to_string(i);
    for (const std::string* side : {&p.from, &p.to})
      if (*side != kOutdoors && !names.count(*side)) out.push_back(at + " names no cell \"" + *side + "\"");
    if (p.from == p.to) out.push_back(at + " leads from \"" + p.from + "\" to itself");
    if (p.max.x < p.min.x || p.max.y < p.min.y || p.max.z < p.min.z) out.push_back(at + " has min above max");
  }
  return out;
}

}  // namespace engine
