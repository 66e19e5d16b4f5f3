/*
 * Trims glibc's heap through malloc_trim, asking for no spare padding.
 */
#include "engine/core/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace engine
