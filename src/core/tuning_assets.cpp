/*
 * Loads the two tuning records from their fixed asset paths. The load callback stores each one in
 * its type's `Instance()`, and until that has happened `i()` throws.
 */
#include "boot/asset_manager.h"
#include "core/config_other.h"
#include "core/config_scale.h"

namespace game {
namespace {

template <class T>
void load(const std::string& address) {
    AssetManager::Instance().LoadAsset<T>(
        address, [](const std::string&, const std::shared_ptr<T>& asset) { T::Instance() = asset; });
}

}  // namespace

void ConfigOther::loadScript() {
    load<ConfigOther>("Assets/GameObj/ScriptableObject/ConfigOther.asset");
}

void ConfigScale::loadScript() {
    load<ConfigScale>("Assets/GameObj/ScriptableObject/ConfigScale.asset");
}

}  // namespace game
