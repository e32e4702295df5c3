// The log window. Once the developer panel has started its capture, it keeps every message to the end of the run.
#pragma once

#include <deque>
#include <string>

#include "core/singleton.h"
#include "engine/render/debug_gui.h"

namespace game {

class Console1 : public Singleton<Console1> {
public:
    // The engine's log carries no stack traces.
    struct Log {
        std::string message;
        LogLevel type = LogLevel::Info;
    };

    void fields(Fields& f) override;
    void awake() override;

    // Starts the capture; a second call changes nothing.
    void AddConsoleCallBack();
    // Shows or hides the window.
    void ConsoleCallBack() { visible = !visible; }
    // Whether the window lists that message.
    bool shows(std::size_t index) const;

    bool restrictLogCount = false;
    int maxLogs = 1000;
    bool visible = false;
    bool collapse = false;  // hides a message that repeats the one before it
    std::deque<Log> logs;   // oldest first

private:
    void capture(LogLevel type, const std::string& message);
    void OnGUI();
    void drawMessages();
    void drawToolbar();

    Vec2 scrollPosition{0};
    Rect windowRect;
    GuiStyle bb{.fontSize = 40, .align = TextAlign::Left};  // of the messages
};

}  // namespace game
