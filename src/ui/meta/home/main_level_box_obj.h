// The home page's chapter chest. It shows the next milestone: a preview of its contents while the milestone is ahead,
// and a chest to open once it is reached. It hides when all are opened, and in endless mode.
#pragma once

#include "config/row.h"
#include "core/prelude.h"
#include "core/records/game_play_method.h"
#include "data/reduce_arg.h"
#include "engine/assets/asset_ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class engineAnimaTool;
struct MainBoxConfig;

class mainLevelBoxObj : public Component {
public:
    void init();
    void showBoxImg(const Row<MainBoxConfig>& chapterBoxes);
    void isShowObj(GamePlayMethod mode);
    // The next touch anywhere closes the preview.
    void showDialog(const ReduceList& award);

    void fields(Fields& f) override;
    void onEnable() override { init(); }
    // A chest tapped on a page that is sliding away never finishes opening; it stays shut for the next visit.
    void onDisable() override { releaseInput(); }
    void update() override;

    Handle<GameObject> dialog;  // the preview
    Handle<GameObject> dialogLayout;
    AssetRef dialogCreateObj;  // the icon's template
    Handle<engineAnimaTool> boxAnima;
    Handle<Button> boxBtn;
    Handle<GameObject> tip;        // says that it can be opened
    Handle<Label> levelFont;       // the chapter
    Handle<Label> smallLevelFont;  // the round

private:
    void showGoal(const MainBoxConfig& box);
    void open(const Row<MainBoxConfig>& box);
    void claim(const MainBoxConfig& box);
    void releaseInput();

    bool holdsInput_ = false;  // it has switched all input off while it opens
};

}  // namespace game
