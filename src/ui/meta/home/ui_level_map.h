// The chapter map: the player swipes through the chapters and picks the one to play.
#pragma once

#include "config/row.h"
#include "ui/framework/ui_base.h"

namespace engine {
class Label;
}

namespace game {

class levelMapScroll;
struct NChapterConfig;

class UILevelMap : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;
    void onDisable() override;
    // Draws the name and the button for the page in view.
    void show(const Row<NChapterConfig>& config);

    Handle<levelMapScroll> scroll;
    Handle<Label> nameText;
    Handle<Button> selectBtn;
    // Says why there is no button. It is not put away when the button returns, so the button must cover it.
    Handle<Label> btnHideShowText;

private:
    Task<> initScroll();
    void select(const Row<NChapterConfig>& config);
};

}  // namespace game
