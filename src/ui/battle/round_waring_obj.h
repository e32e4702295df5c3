// One round on the strip at the top of the battle screen.
#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class roundWaringObj : public Component {
public:
    void fields(Fields& f) override;

    void setOrder(int order, const std::string& iconAddress);
    void showDiban(bool flag) { dibanObj->setActive(flag); }
    // The arrow, or else the dots.
    void showArrowObj(bool flag);
    void showDianObj(bool flag) { dianObj->setActive(flag); }
    void showAll(bool flag);

private:
    Handle<GameObject> dibanObj;  // "diban": the plate behind the current round
    Handle<GameObject> arrowObj;
    Handle<GameObject> dianObj;  // "dian": dots, for rounds that are left out
    Handle<Label> waveOrder;
    Handle<Image> iconImg;
};

}  // namespace game
