/*
 * Hands the shop page's and its cell's types to the component registry.
 */
#include "ui/meta/shop/components.h"

#include "engine/scene/component_registry.h"
#include "ui/meta/shop/shop_obj.h"
#include "ui/meta/shop/ui_shop.h"

namespace game {

void registerShopComponents() {
    registerComponents<UIShop, shopObj>();
}

}  // namespace game
