// The developer panel: a grid of cells over the game. Its top row opens one group at a time (cheats, the frame rate,
// typed cheats) or the log window. It switches itself off unless the app runs with `isShowDebug`. docs/devtools.md
// explains the entries.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/render/debug_gui.h"

namespace game {

struct TypedCheat;

class DevAssistantGUI : public Component {
public:
    void fields(Fields& f) override;
    void awake() override;
    void update() override;

    // In screen pixels from the top left; the cells count along the rows.
    Rect cell(int number) const;

    int HorizontalCount = 4;
    int VerticalCount = 42;  // rows in the screen's height
    bool isShow = true;

private:
    enum class Group { None, Cheats, FrameRate, TypedCheats };

    void measure();
    void OnGUI();
    void drawOpenGroup();
    void SwitchEnable(Group group) { open_ = open_ == group ? Group::None : group; }

    // Each takes the next cell, or the next four. The first two tell whether they were clicked.
    bool ButtonSwitch(std::string_view caption);
    bool Button(std::string_view caption);
    void MyInput(const TypedCheat& cheat);
    bool captionedButton(const Rect& rect, std::string_view caption, Color tint, Color captionColor) const;

    int x = 0, y = 0;  // the pitch of the cells
    int w = 0, h = 0;  // their size
    int index = 0;     // the next cell of this pass
    GuiStyle fontStyle{.bold = true};
    Group open_ = Group::None;
    std::map<int, std::string> dicString;  // what is typed, by the field's cell

    float deltaTime = 0;  // smoothed
    float msec = 0;
    float fps = 0;
};

}  // namespace game
