// State that exists once per run of the game. `global<T>()` makes its T on first use, and the Engine destroys them
// all, newest first, when it ends. So a new Engine is a true relaunch, also inside one process. Main thread only.
#pragma once

namespace engine {

namespace detail {
template <class T>
inline T* globalInstance = nullptr;

void onGlobalsDestroyed(void (*destroy)());
}  // namespace detail

template <class T>
T& global() {
    T*& instance = detail::globalInstance<T>;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::onGlobalsDestroyed([] {
            delete detail::globalInstance<T>;
            detail::globalInstance<T> = nullptr;
        });
    }
    return *instance;
}

// The T if something has used it already.
template <class T>
T* existingGlobal() {
    return detail::globalInstance<T>;
}

void destroyGlobals();

}  // namespace engine
