/*
 * Sorts the rewards of an opened chest into their places on the closing screen: hero cards become
 * pooled children of `heroLayout`, coins fill `resObj`, and chest experience rolls the level bar.
 * Entries of other kinds are passed over. The work runs as a task, since each hero card may have
 * to wait for its object.
 */
#include "ui/meta/chests/ui_box_open_ending.h"

#include "config/hero_tables.h"
#include "data/db.h"
#include "engine/scene/fields.h"
#include "ui/meta/chests/ui_box_opening_arg.h"
#include "ui/meta/heroes/hero_facts.h"
#include "ui/meta/heroes/ui_hero_obj.h"
#include "ui/widgets/level_bar.h"
#include "ui/widgets/pooled_children.h"
#include "ui/widgets/res_obj2.h"

namespace game {

void UIBoxOpenEnding::fields(Fields& f) {
    UIBase::fields(f);
    f("heroLayout", heroLayout);
    f("resObj", resObj);
    f("lvObj", lvObj);
    f("uiheroObj", uiheroObj);
}

bool UIBoxOpenEnding::OnShow(const ShowArg& obj) {
    if (const auto* list = obj.as<ReduceList>()) spawn(show(*list), this);
    return true;
}

// Takes the list by value, because the task can outlive the argument given to `OnShow`.
Task<> UIBoxOpenEnding::show(ReduceList list) {
    freePooledChildren(heroLayout);
    resObj->gameObject().setActive(false);
    const int coinId = DB::Mat().getMat("coin")->id;
    const int experienceId = DB::Mat().getMat("cardBoxLvExp")->id;

    for (const reduceArg& entry : list) {
        if (isHeroCard(entry)) {
            const Row<HeroConfig> hero = HeroFacts::rowOf(entry.id);
            // Awaited one by one, so the cards are requested in the order of the list.
            co_await CreateHeroItem(heroLayout, hero, entry.count.toInt());
        } else if (entry.id == coinId) {
            resObj->gameObject().setActive(true);
            resObj->init(entry.id, entry.count);
        } else if (entry.id == experienceId) {
            lvObj->simulatorRoll(entry.count.toInt());
        }
    }
}

Task<Handle<UIHeroObj>> UIBoxOpenEnding::CreateHeroItem(Handle<GameObject> container, Row<HeroConfig> config, int add) {
    const Handle<GameObject> object = co_await pooledChild(uiheroObj, container);
    const Handle<UIHeroObj> card = object->get<UIHeroObj>();
    card->initShowPiece(config->Id, add);
    // A pooled card may still carry the tap action of its last use.
    card->btnAction = nullptr;
    co_return card;
}

}  // namespace game
