/*
 * Keeps idle objects in one stack for each class and creates a new one only when the stack is
 * empty. Ownership travels with the `unique_ptr`, in through `Recycle` and out through `Get`. The
 * set looks pools up by an object's dynamic class, so one returned through a base pointer still
 * reaches its own pool.
 */
#include "skills/pool/object_pool.h"

#include "engine/base/error.h"

namespace game {

ObjectPool::ObjectPool(const PoolType& targetType) : _targetType(targetType) {
    constexpr std::size_t kInitialCapacity = 64;
    _pool.reserve(kInitialCapacity);
    if (targetType.reusable) return;
    engine::fail(
        "Invalid target type for ObjectPool Type:{0}. Type has to be a class with IReusable interface implemented.",
        targetType.name);
}

std::unique_ptr<IReusable> ObjectPool::Get() {
    std::unique_ptr<IReusable> object;
    if (_pool.empty()) {
        object = _targetType.create();
    } else {
        object = std::move(_pool.back());
        _pool.pop_back();
    }
    object->OnActive();
    return object;
}

void ObjectPool::Recycle(std::unique_ptr<IReusable>&& target) {
    // The null test must come first, as `typeid` throws on a dereferenced null pointer. Returning
    // here moves nothing, so the caller's pointer keeps its object.
    if (!target || _targetType.id != typeid(*target)) return;
    target->OnRecycle();
    _pool.push_back(std::move(target));
}

void ObjectPool::Clear() {
    while (!_pool.empty()) {
        // The object leaves the list before `Destroy` runs, so the list is consistent if that call
        // comes back to the pool.
        const std::unique_ptr<IReusable> object = std::move(_pool.back());
        _pool.pop_back();
        object->Destroy();
    }
}

IObjectPool& ObjectPoolSet::GetPool(const PoolType& type) {
    // An existing pool is left as it is. References into an `unordered_map` survive rehashing, so
    // the returned one stays valid as pools are added.
    ObjectPool& pool = _pools.try_emplace(type.id, type).first->second;
    // A pool that began with a recycled object learns only now how to make more.
    if (!pool._targetType.create) pool._targetType = type;
    return pool;
}

void ObjectPoolSet::Recycle(std::unique_ptr<IReusable> reusable) {
    if (!reusable) return;
    const std::type_info& type = typeid(*reusable);
    GetPool({type, type.name(), true}).Recycle(std::move(reusable));
}

void ObjectPoolSet::Clear() {
    for (auto& [type, pool] : _pools) pool.Clear();
}

}  // namespace game
