/*
 * Passes the registration on to one function per module, each declared in that module's own
 * components header. A component added to one of these modules is registered there and needs no
 * change here. A new module needs both its include and its call in this list; without the call its
 * components stay unknown to templates, even though the code compiles.
 */
#include "game_components.h"

#include "battle/components.h"
#include "boot/components.h"
#include "core/components.h"
#include "devtools/components.h"
#include "skills/components.h"
#include "ui/battle/components.h"
#include "ui/framework/components.h"
#include "ui/guide/components.h"
#include "ui/meta/chests/components.h"
#include "ui/meta/heroes/components.h"
#include "ui/meta/home/components.h"
#include "ui/meta/loading/components.h"
#include "ui/meta/offers/components.h"
#include "ui/meta/offline/components.h"
#include "ui/meta/pass/components.h"
#include "ui/meta/shop/components.h"
#include "ui/widgets/components.h"
#include "util/components.h"

namespace game {

void registerGameComponents() {
    registerBattleComponents();
    registerBattleScreenComponents();
    registerBootComponents();
    registerChestComponents();
    registerCoreComponents();
    registerDevtoolComponents();
    registerFrameworkComponents();
    registerGuideComponents();
    registerHomeComponents();
    registerHeroScreenComponents();
    registerLoadingComponents();
    registerShopComponents();
    registerOfferComponents();
    registerOfflineComponents();
    registerPassComponents();
    registerSkillComponents();
    registerUtilComponents();
    registerWidgetComponents();
}

}  // namespace game
