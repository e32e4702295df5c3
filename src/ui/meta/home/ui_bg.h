// The screen beneath the home's pages. It carries the pager, and has it built.
#pragma once

#include "ui/framework/ui_base.h"

namespace game {

class bgScroll;

class UIBg : public UIBase {
public:
    void fields(Fields& f) override;
    bool OnShow(const ShowArg& obj) override;

    Handle<bgScroll> scroll;

private:
    Task<> initScroll();
};

}  // namespace game
