// Tells single clicks, double clicks and long presses on its object apart, and names each in the log.
#pragma once

#include "core/prelude.h"

namespace engine {
class EventTrigger;
struct PointerEvent;
}  // namespace engine

namespace game {

class TouchComponent : public Component {
public:
    enum class clickType { none, click, doubleClick, longClick, drag };

    void awake() override { addEventTrigger(); }
    void update() override;

    // The object's relay. The first use drops whatever entries it had.
    EventTrigger& trigger();
    void addEventTrigger();
    void ClearEvent();

private:
    void onPointerDown(PointerEvent& event);
    void onPointerUp(PointerEvent& event);
    void stopTimingPress();
    void dropPendingClick();

    bool checkLongTime = false;  // a press is being timed
    float clickDownTime = 0;
    int clickNum = 0;  // releases that may yet become a double click
    float clickUpTime = 0;
    clickType cType = clickType::none;     // recognised in this frame
    clickType currType = clickType::none;  // the gesture in progress
    Handle<EventTrigger> m_trigger;
};

}  // namespace game
