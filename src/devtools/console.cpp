/*
 * Keeps log messages in a queue and draws them in a debug window. `AddConsoleCallBack` connects
 * `capture` to the engine's log, and `OnGUI` draws from the same queue in each pass while the
 * window is visible. Capturing does not depend on visibility, so messages from before the window
 * was opened are listed too.
 */
#include "devtools/console.h"

#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace game {
namespace {

constexpr int kConsoleWindowId = 123456;
constexpr float kConsoleMargin = 20;

Color colorOfMessage(LogLevel type) {
    if (type == LogLevel::Error || type == LogLevel::Exception) return kRed;
    return type == LogLevel::Warning ? kYellow : kWhite;
}

}  // namespace

void Console1::fields(Fields& f) {
    f("restrictLogCount", restrictLogCount);
    f("maxLogs", maxLogs);
}

void Console1::awake() {
    Singleton::awake();
    debugGui().add(*this, {this, &Console1::OnGUI});
}

void Console1::AddConsoleCallBack() {
    auto& onMessage = global<engine::Log>().onMessage;
    // Removing first keeps a second call from capturing each message twice.
    onMessage.remove(this, &Console1::capture);
    onMessage.add(this, &Console1::capture);
}

// A negative `maxLogs` counts as 0; otherwise the trimming loop would go on popping an empty
// queue.
void Console1::capture(LogLevel type, const std::string& message) {
    logs.push_back({message, type});
    while (restrictLogCount && std::ssize(logs) > std::max(maxLogs, 0)) logs.pop_front();
}

bool Console1::shows(std::size_t index) const {
    // The first message has no predecessor, so it is tested before the subtraction. A, A, B, A is
    // listed as A, B, A; levels are not compared.
    return !collapse || index == 0 || logs.at(index).message != logs.at(index - 1).message;
}

void Console1::OnGUI() {
    if (!visible) return;
    windowRect = Rect::between(Vec2(kConsoleMargin), screen().size() - kConsoleMargin);
    windowRect = debugGui().window(kConsoleWindowId, windowRect, "Console", [this] {
        scrollPosition = debugGui().scrollView(scrollPosition, [this] { drawMessages(); });
        drawToolbar();
    });
}

void Console1::drawMessages() {
    // The size is in design pixels, since a desktop window is far smaller than a phone's screen.
    GuiStyle style = bb;
    // At half the design width, size 40 becomes 20.
    style.fontSize = bb.fontSize * screen().width() / Screen::kDesignWidth;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        style.color = colorOfMessage(logs[i].type);
        if (shows(i)) debugGui().label(logs[i].message, style);
    }
}

void Console1::drawToolbar() {
    if (debugGui().button("Clear", {}, "Clear the contents of the console.")) logs.clear();
    debugGui().sameLine();
    collapse = debugGui().toggle(collapse, "Collapse", "Hide repeated messages.");
}

}  // namespace game
