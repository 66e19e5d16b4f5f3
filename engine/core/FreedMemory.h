#pragma once

namespace engine {

// Hands the pages the allocator keeps from freed memory back to the system (a no-op where the C
// library cannot). Worth a call after work that frees much more than it keeps, such as a scene's
// load or a burst of shader compiles.
void releaseFreedMemory();

}  // namespace engine
