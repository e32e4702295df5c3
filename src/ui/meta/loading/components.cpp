/*
 * Registers the start-up, scene-cover, damaged-save and server-request screens in one call, so
 * that templates can refer to these component types.
 */
#include "ui/meta/loading/components.h"

#include "engine/scene/component_registry.h"
#include "ui/meta/loading/scene_covers.h"
#include "ui/meta/loading/staged_loading_screens.h"
#include "ui/meta/loading/ui_damaged_save.h"
#include "ui/meta/loading/ui_new_loading.h"
#include "ui/meta/loading/ui_web.h"

namespace game {

void registerLoadingComponents() {
    registerComponents<UIBeforeLoad, UIBehindLoad, UIDamagedSave, UIGameLoading, UIInitLoading, UINewLoading, UIWeb>();
}

}  // namespace game
