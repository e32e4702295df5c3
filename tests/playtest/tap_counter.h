// For test scenes: a button with onClick="count" adds one to the label of the nearest counter above it.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/ui/label.h"

namespace playtest {

class TapCounter : public engine::Component {
public:
    void fields(engine::Fields& f) override { f("label", label_); }

    bool receive(std::string_view message, const std::string&) override {
        if (message != "count") return false;
        label_->setText(std::to_string(++taps_));
        return true;
    }

private:
    engine::Handle<engine::Label> label_;
    int taps_ = 0;
};

}  // namespace playtest
