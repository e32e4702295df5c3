/*
 * Settles how a manager was come by: one found in the scenes is reported, and one made on demand
 * has its holder named after its type and kept across scene changes.
 */
#include "core/singleton.h"

namespace game::singleton {

void reportFound(const Component& first, std::size_t count) {
    if (count == 1) return logInfo("[Singleton] Using instance already created: {}", first.gameObject().name());
    // The caller has already settled on the first one found.
    logError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
        "might fix it.");
}

void keep(GameObject& holder, std::string_view type) {
    holder.setName(fmt::format("(singleton) {}", type));
    holder.keepAcrossScenes();
    logInfo("[Singleton] An instance of {} is needed in the scene, so '{}' was created and kept across scene changes.",
            type, holder.name());
}

}  // namespace game::singleton
