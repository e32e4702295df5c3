/*
 * Binds the given key to the label and counts hasTime down to HideSelf. A toast that is opened
 * while another still counts hides that one first, then starts again from the full tipsShowTime.
 */
#include "ui/framework/ui_tips.h"

#include "core/language_manager.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"

namespace game {

void UITips::fields(Fields& f) {
    UIBase::fields(f);
    f("text", text);
    f("tipsShowTime", tipsShowTime);
}

bool UITips::OnShow(const ShowArg& obj) {
    if (hasTime > 0) HideSelf();
    gameObject().setAsLastSibling();
    if (const auto* key = obj.as<std::string>()) {
        bindKey(text, *key);
        gameObject().setActive(true);
        hasTime = tipsShowTime;
    }
    return true;
}

void UITips::update() {
    if (hasTime <= 0) return;
    hasTime -= Time::kFixedStep;
    if (hasTime <= 0) HideSelf();
}

}  // namespace game
