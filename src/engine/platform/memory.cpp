/*
 * Gives free heap pages back through glibc's `malloc_trim`; 0 asks for no spare room at the heap's
 * top.
 */
#include "engine/platform/memory.h"

#include <malloc.h>

namespace engine {

void reclaimUnusedMemory() {
    malloc_trim(0);
}

}  // namespace engine
