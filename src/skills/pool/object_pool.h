// Pools of plain objects, so that applying a buff allocates nothing. A pool owns its idle objects; one that it has
// handed out belongs to its user. Scene objects are pooled by the asset manager instead.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/type_name.h"

namespace game {

class IReusable {
public:
    virtual ~IReusable() = default;
    // Handed out, taken back, and thrown away by `Clear`.
    virtual void OnActive() = 0;
    virtual void OnRecycle() = 0;
    virtual void Destroy() = 0;
};

// What a pool needs to know of a type.
struct PoolType {
    std::type_index id;
    std::string_view name;
    bool reusable = false;
    std::unique_ptr<IReusable> (*create)() = nullptr;

    template <class T>
    static PoolType of() {
        PoolType type{typeid(T), engine::typeName<T>(), std::derived_from<T, IReusable>};
        if constexpr (std::derived_from<T, IReusable>) {
            type.create = []() -> std::unique_ptr<IReusable> { return std::make_unique<T>(); };
        }
        return type;
    }
};

class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    virtual std::unique_ptr<IReusable> Get() = 0;
    virtual void Recycle(std::unique_ptr<IReusable>&& target) = 0;
    virtual void Clear() = 0;
    virtual int GetCount() const = 0;
};

// The idle objects of exactly one class. The last one in is the first one out.
class ObjectPool final : public IObjectPool {
public:
    // Throws for a type that is not reusable.
    explicit ObjectPool(const PoolType& targetType);

    std::unique_ptr<IReusable> Get() override;
    // An object of any other class, a derived one included, stays with the caller.
    void Recycle(std::unique_ptr<IReusable>&& target) override;
    void Clear() override;
    int GetCount() const override { return static_cast<int>(_pool.size()); }

private:
    friend class ObjectPoolSet;

    PoolType _targetType;
    std::vector<std::unique_ptr<IReusable>> _pool;
};

// One pool for each class, made on first use.
class ObjectPoolSet {
public:
    using PoolMap = std::unordered_map<std::type_index, ObjectPool>;

    IObjectPool& GetPool(const PoolType& type);
    template <class T>
    IObjectPool& GetPool() {
        return GetPool(PoolType::of<T>());
    }

    std::unique_ptr<IReusable> Get(const PoolType& type) { return GetPool(type).Get(); }
    template <std::derived_from<IReusable> T>
    std::unique_ptr<T> Get() {
        return std::unique_ptr<T>(static_cast<T*>(GetPool<T>().Get().release()));
    }

    void Recycle(std::unique_ptr<IReusable> reusable);
    void Clear();
    const PoolMap& Pools() const { return _pools; }

private:
    PoolMap _pools;
};

}  // namespace game
