/*
 * Runs the shell's sheets: a button message or the video's end reaches `answer`, which reports
 * once and destroys the sheet.
 */
#include "desktop/sheets.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace game {

bool Sheet::receive(std::string_view message, const std::string& /*argument*/) {
    if (message != "accept" && message != "dismiss") return false;
    answer(message == "accept");
    return true;
}

void Sheet::answer(bool accepted) {
    // The callback is emptied before it runs, so the same answer cannot be reported twice.
    std::exchange(onAnswer, {})(accepted);
    gameObject().destroy();
}

void PracticeVideo::fields(Fields& f) {
    f("progress", progress_);
    f("countdown", countdown_);
}

void PracticeVideo::update() {
    // Clamping makes the equality test below exact.
    played_ = std::min(played_ + Time::unscaledDelta(), kSeconds);
    progress_->setValue(played_ / kSeconds);
    // With 2.5 seconds left it shows 3; at the end it stays at 1 instead of showing 0.
    countdown_->setText(std::to_string(std::max(ceilToInt(kSeconds - played_), 1)));
    if (played_ == kSeconds) answer(true);
}

void PurchaseSheet::fields(Fields& f) {
    f("item", item_);
    f("price", price_);
}

void PurchaseSheet::show(const std::string& item, const std::string& price) {
    item_->setText(item);
    price_->setText("$" + price);
}

}  // namespace game
