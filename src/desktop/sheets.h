// What the shell stand-in shows. A sheet covers the whole game, takes all taps, gives one answer and is gone.
// The templates are in content/UI/Shell.
#pragma once

#include <string>
#include <string_view>

#include "core/prelude.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class Sheet : public Component {
public:
    // Its buttons call "accept" and "dismiss".
    bool receive(std::string_view message, const std::string& argument) override;

    Action<bool> onAnswer;

protected:
    void answer(bool accepted);
};

// Stands where an advertisement would play. It answers true when it has run to its end.
class PracticeVideo : public Sheet {
public:
    static constexpr float kSeconds = 3;

    void fields(Fields& f) override;
    void update() override;

private:
    Handle<Slider> progress_;
    Handle<Label> countdown_;
    float played_ = 0;
};

class PurchaseSheet : public Sheet {
public:
    void fields(Fields& f) override;
    void show(const std::string& item, const std::string& price);

private:
    Handle<Label> item_;
    Handle<Label> price_;
};

}  // namespace game
