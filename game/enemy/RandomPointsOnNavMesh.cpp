/*
 * Keeps finalPoint fresh: each search scales a random point by range, snaps it to the mesh within
 * 1 unit and retries until one fits.
 */
#include "game/enemy/RandomPointsOnNavMesh.h"

#include "engine/core/Engine.h"
#include "engine/nav/Navigation.h"

void RandomPointsOnNavMesh::update() {
  // One search at a time: a new one each frame would pile up without end where no mesh is near.
  if (!engine().scheduler().isRunning(search_)) search_ = startRoutine(search());
}

engine::Vec3 RandomPointsOnNavMesh::insideUnitSphere(engine::Random& random) {
  engine::Vec3 p;
  // Draws from a cube and rejects its corners, which keeps the spread even: (0.9, 0.9, 0) has
  // squared length 1.62 and is drawn again.
  do {
    p = {random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f), random.range(-1.0f, 1.0f)};
  } while (p.sqrLength() > 1);
  return p;
}

engine::Routine RandomPointsOnNavMesh::search() {
  while (true) {
    const engine::Vec3 p = insideUnitSphere(engine().random());
    std::optional<engine::Vec3> hit;
    if (engine::NavigationSystem* nav = engine::navigation(engine()))
      hit = nav->samplePosition(transform().position() + p * range, 1.0f);
    if (hit) {
      finalPoint = *hit;
      // Keeps the search running, so update() starts no new one for 0.1 s.
      co_await engine::wait(0.1);
      co_return;
    }
    co_await engine::wait(0.01);
  }
}

void RandomPointsOnNavMesh::describe(engine::TypeBuilder<RandomPointsOnNavMesh>& t) {
  t.field("range", &RandomPointsOnNavMesh::range);
}
