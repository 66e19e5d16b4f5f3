// Steps the lessons share: holding and releasing the child, and moving the hint bar on.
#pragma once

namespace engine {
class Engine;
}

namespace tutorial {
// The child's walking speed (0 holds it, 3 gives walking back).
void setWalkingSpeed(engine::Engine& e, float speed);
// The hint bar moves on to its next hint.
void advanceHint(engine::Engine& e);
}  // namespace tutorial
