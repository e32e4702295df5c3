// The button that switches between rounds and endless play. It always shows the mode that a tap leads to.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/records/game_play_method.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace game {

// How the button looks while it offers a mode.
struct modeRes {
    GamePlayMethod mode = GamePlayMethod::Round;
    std::shared_ptr<Sprite> modeImg;
    std::shared_ptr<Sprite> modeBgImg;
    std::string modeText;  // text key

    void fields(auto& f) {
        f("mode", mode);
        f("modeImg", modeImg);
        f("modeBgImg", modeBgImg);
        f("modeText", modeText);
    }
};

class modeBtn : public Component {
public:
    // Makes the mode after this one the mode on offer.
    void changeMode(GamePlayMethod selectMode);
    void show(GamePlayMethod selectMode);

    void fields(Fields& f) override;
    void awake() override;

    GamePlayMethod showMode = GamePlayMethod::Round;  // on offer
    std::vector<modeRes> mode;
    Handle<Button> btn;
    Handle<Image> modeImg;
    Handle<Label> modeText;

private:
    Task<> waitAllComplete();
    void switchTo(GamePlayMethod selectMode);
};

}  // namespace game
