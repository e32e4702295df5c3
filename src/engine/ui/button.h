// Something to tap. In a template, onClick="skip" calls the method that the nearest component on or above the button
// offers under that name.
#pragma once

#include <string>

#include "engine/base/delegate.h"
#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
public:
    Button() { listenTo({PointerKind::Click}); }

    void fields(Fields& f) override;
    void onPointerClick(PointerEvent& event) override;

    // Clearing it leaves the template's handler in place.
    Event<> onClick;

private:
    void callTemplateHandler();

    std::string handler_;
};

}  // namespace engine
