/*
 * Draws the developer panel and runs what is clicked in it. `update` handles the hiding keys and
 * the frame time, while `OnGUI` measures the grid, draws the top row and then the open group. All
 * drawing shares `index`, which moves on as cells are used, so the order of the calls decides
 * where things appear.
 */
#include "devtools/dev_assistant_gui.h"

#include "boot/app_config.h"
#include "devtools/cheats.h"
#include "devtools/console.h"
#include "engine/base/format.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"
#include "engine/ui/input.h"

namespace game {
namespace {

constexpr int kCellGap = 4;
constexpr int kCaptionSize = 28;
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr Key kHidingKeys[] = {Key::Escape, Key::Return, Key::Space, Key::Break, Key::Menu};
constexpr Color kCaptionColors[] = {kWhite, kYellow, kCyan, kGreen, {1, 0.7f, 0, 1}};

}  // namespace

void DevAssistantGUI::fields(Fields& f) {
    f("HorizontalCount", HorizontalCount);
    f("VerticalCount", VerticalCount);
    f("isShow", isShow);
    // `measure` and `cell` divide by these counts, so zero must be stopped here.
    if (HorizontalCount < 1 || VerticalCount < 1) fail("the developer panel needs at least one row and one column");
}

void DevAssistantGUI::awake() {
    // Leaving before the two registrations means that without debug mode nothing is captured or
    // drawn.
    if (!AppConfig::Instance().isShowDebug()) return gameObject().setActive(false);
    Console1::Instance().AddConsoleCallBack();
    debugGui().add(*this, {this, &DevAssistantGUI::OnGUI});
}

void DevAssistantGUI::update() {
    if (std::ranges::any_of(kHidingKeys, [](Key key) { return input().keyWentDown(key); })) isShow = !isShow;
    // Each frame moves the value a tenth of the way to the newest frame time. From 0, steady
    // frames of 20 ms give 2 ms, then 3.8 ms, so the display needs a moment to settle after the
    // start.
    deltaTime += (Time::unscaledDelta() - deltaTime) * kFrameTimeSmoothing;
    msec = deltaTime * 1000;
    fps = deltaTime > 0 ? 1 / deltaTime : 0;
}

// In every pass, because the window opens after the first scene and may be resized.
void DevAssistantGUI::measure() {
    // A screen 1080 wide with 4 columns gives a pitch of 270 and a cell width of 266.
    x = screen().width() / HorizontalCount;
    y = screen().height() / VerticalCount;
    w = x - kCellGap;
    h = y - kCellGap;
    fontStyle.fontSize = screen().width() * kCaptionSize / Screen::kDesignWidth;
}

Rect DevAssistantGUI::cell(int number) const {
    // The safe area is measured from the bottom, so its upper edge is subtracted from the height.
    // The grid thus starts below a notch.
    const float topInset = screen().size().y - screen().safeArea().max().y;
    // With 4 columns, cell 5 is the second cell of the second row.
    const Vec2 corner(x * (number % HorizontalCount), y * (number / HorizontalCount) + topInset);
    return Rect::between(corner, corner + Vec2(w, h));
}

void DevAssistantGUI::OnGUI() {
    if (!isShow) return;
    measure();
    index = 0;
    if (ButtonSwitch("金手指")) SwitchEnable(Group::Cheats);
    if (ButtonSwitch("帧率")) SwitchEnable(Group::FrameRate);
    if (ButtonSwitch("输入金手指")) SwitchEnable(Group::TypedCheats);
    if (ButtonSwitch("日志")) Console1::Instance().ConsoleCallBack();
    // The group starts on the second row, however many cells' worth of index the switches used.
    index = HorizontalCount;
    drawOpenGroup();
}

void DevAssistantGUI::drawOpenGroup() {
    switch (open_) {
        case Group::None: break;
        case Group::Cheats:
            for (const Cheat& cheat : oneTapCheats()) {
                if (Button(cheat.caption)) cheat.run();
            }
            break;
        // A button serves as a plain text field here; its click is ignored.
        case Group::FrameRate: Button(formatText("{0:0.0} ms ({1:0.} fps)", msec, fps)); break;
        case Group::TypedCheats:
            for (const TypedCheat& cheat : typedCheats()) MyInput(cheat);
            break;
    }
}

bool DevAssistantGUI::ButtonSwitch(std::string_view caption) {
    Rect rect = cell(0);
    // Switches stand half a cell apart and are narrower than that: with a pitch of 270 they start
    // at 0, 135, 270 and 405, each about 106 wide.
    rect.x = static_cast<float>(index++ * x / 2);
    rect.width /= 2.5f;
    return captionedButton(rect, caption, kYellow, kYellow);
}

bool DevAssistantGUI::Button(std::string_view caption) {
    const int number = index++;
    return captionedButton(cell(number), caption, kWhite, kCaptionColors[number % std::size(kCaptionColors)]);
}

void DevAssistantGUI::MyInput(const TypedCheat& cheat) {
    const Rect first = cell(index);
    debugGui().box({first.x + 0.1f * first.width, first.y, 2.8f * first.width, first.height});
    // The text is kept under the field's cell number, so it survives from pass to pass, and moving
    // an entry in the list changes which text it finds.
    std::string& typed = dicString[index + 1];
    debugGui().textField(cell(index + 1), typed, fontStyle);
    // Starting at cell 4, the box spans most of cells 4 to 6, the field is cell 5 and the button
    // is cell 7. The next entry begins at 8.
    index += 3;
    if (Button(cheat.caption)) cheat.run(typed);
}

bool DevAssistantGUI::captionedButton(const Rect& rect, std::string_view caption, Color tint,
                                      Color captionColor) const {
    const bool clicked = debugGui().button(rect, tint);
    GuiStyle style = fontStyle;
    style.color = captionColor;
    // Drawn after the button, so that the caption lies on top of it.
    debugGui().label(rect, caption, style);
    return clicked;
}

}  // namespace game
