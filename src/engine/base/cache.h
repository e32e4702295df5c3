// What the processor's caches are like, and a way to ask for memory before it is read.
#pragma once

#include <cstddef>

namespace engine {

// What the processor fetches from memory at once.
inline constexpr std::size_t kCacheLine = 64;

// Starts bringing the line that holds `address` into the cache, for a loop that will read it a few steps on. It reads
// nothing and can't fault, so any address will do.
inline void prefetch(const void* address) {
    __builtin_prefetch(address);
    // A prefetch has no effect that the compiler sees, so a loop of nothing else is deleted as doing nothing; this
    // empty statement, which it must keep, keeps the loop.
    asm volatile("" : : "r"(address));
}

// The same for the first `lines` lines from `address` on, if it is not null.
inline void prefetch(const void* address, std::size_t lines) {
    if (!address) return;
    for (std::size_t line = 0; line < lines; ++line) prefetch(static_cast<const char*>(address) + line * kCacheLine);
}

}  // namespace engine
