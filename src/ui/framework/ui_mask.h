// The one dimming mask. It moves behind the topmost screen that asks for it, and grows darker with each further one.
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/ui_base.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace game {

class UIMask : public UIBase {
public:
    void fields(Fields& f) override;
    // Refuses, so that the mask stays hidden until a screen asks for it.
    bool OnShow(const ShowArg& obj) override;

    Handle<Image> maskImg;
    Handle<Image> mask2Img;
    Handle<Canvas> canvas;
    Handle<Canvas> canvas2;
    double everyAddAlpha = 0;  // for each further screen
    Color initColor = kClear;  // the mask's colour, with the alpha that it fades in from
    Color initGrap = kClear;   // only its alpha counts: that of the first step
    float time = 0;            // of a fade
    float colora2 = 0;         // the second image's alpha while darkened

    std::vector<std::shared_ptr<UIMaskArg>> maskArgList;
    double nowAlpha = 0;
    Color nowColor = kClear;
    float colora1 = 0;  // the present step's alpha

private:
    void CallBack(const std::shared_ptr<UIMaskArg>& request);
    void pop(const std::shared_ptr<UIMaskArg>& request);
    void openOneMask();
    void closeOneMask();
    void finishStepDown();
    // Off makes the mask see-through, for a look at the battle behind the pick screen.
    void setDark(bool on);

    Tween fadeTo(double alpha);
    UIBase& topScreen() const;
    void placeNextToTop();
    void placeBehindTop();

    Tween fade_;
};

}  // namespace game
