// The process's memory.
#pragma once

namespace engine {

// Hands freed memory back to the system. It takes a moment, so it is for loading screens.
void reclaimUnusedMemory();

}  // namespace engine
