// Checked weak handles. A `Handle<T>` tests false once its target is destroyed, and throws when a dead or empty one
// is used. Objects and components are `Trackable`, and so can be any plain class that callbacks point at.
// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/base/type_name.h"

namespace engine {

// A shared flag that says whether one particular thing is still alive. It outlives the thing.
class Life {
public:
    Life() = default;
    Life(const Life& other) : state_(other.state_) {
        if (state_) ++state_->holders;
    }
    Life(Life&& other) noexcept : state_(std::exchange(other.state_, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(state_, other.state_);
        return *this;
    }
    ~Life() {
        if (state_) release();
    }

    bool alive() const { return state_ && state_->alive; }
    // True once the thing has died; false also when this watches nothing.
    bool ended() const { return state_ && !state_->alive; }
    bool operator==(const Life&) const = default;

private:
    friend class Trackable;
    // Every check of a handle reads one of these, so they are packed together rather than spread over the heap.
    struct State {
        int holders = 1;
        bool alive = true;

        static void* operator new(std::size_t size);
        static void operator delete(void* state);
    };
    void release();

    State* state_ = nullptr;
};

// Base of whatever handles and delegates can watch. A copy is a new thing with a life of its own.
class Trackable {
public:
    const Life& life() const { return life_; }
    bool alive() const { return life_.alive(); }
    // How many things have died so far: whoever watches many lives can tell that none of them has ended.
    static std::uint64_t deaths() { return deaths_; }

protected:
    Trackable();
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() { markDead(); }

    void markDead() {
        if (std::exchange(life_.state_->alive, false)) ++deaths_;
    }

private:
    static inline std::uint64_t deaths_ = 0;
    Life life_;
};

namespace detail {
[[noreturn]] void failBadHandle(std::string_view type, bool destroyed);
}

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* target) : target_(target), life_(target ? target->life() : Life()) {}
    template <class U>
    requires(std::derived_from<U, Trackable>&& std::convertible_to<U*, T*>) Handle(U& target) : Handle(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : target_(other.get()), life_(other.life()) {}
    // For a T that is only an interface of the trackable thing.
    Handle(T* target, const Life& life) : target_(target), life_(target ? life : Life()) {}

    explicit operator bool() const { return life_.alive(); }
    // Null when empty or dead.
    T* get() const { return life_.alive() ? target_ : nullptr; }
    T* operator->() const {
        if (!life_.alive()) [[unlikely]]
            detail::failBadHandle(typeName<T>(), life_.ended());
        return target_;
    }
    T& operator*() const { return *operator->(); }

    // Empty unless the target is a U.
    template <class U>
    Handle<U> as() const {
        return Handle<U>(dynamic_cast<U*>(get()), life_);
    }

    const Life& life() const { return life_; }
    std::size_t hash() const { return std::hash<const void*>()(target_); }

    // Handles are equal when they name the same thing, dead or alive.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return life_ == other.life();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    Life life_;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
    std::size_t operator()(const engine::Handle<T>& handle) const { return handle.hash(); }
};
