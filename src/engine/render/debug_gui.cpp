/*
 * Runs the debug tools' controls on Dear ImGui and draws them through the engine's own `DrawList`.
 * Input events are queued by `intercept` as they arrive and fed in by `runPass`, which then calls
 * each active tool inside one window that covers the screen. The stage later calls `State::draw`,
 * which turns the finished pass into triangles. Controls work only while a tool is being called,
 * and their rectangles are kept to decide who gets the next events. ImGui counts y from the top
 * and the engine from the bottom, so points are flipped on the way in and out.
 */
#include "engine/render/debug_gui.h"

#include <imgui.h>

#include <algorithm>
#include <deque>
#include <map>

#include "engine/base/error.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/platform/input_queue.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/stage.h"
#include "engine/scene/component.h"
#include "engine/scene/time.h"
#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace engine {

namespace {
using Kind = InputEvent::Kind;

// The library looks keys up through `KeyMap`, which gets the engine's own key values. They also
// index `KeysDown`, so they must lie within that array.
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Escape, Key::Escape},    {ImGuiKey_Enter, Key::Return}, {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Delete, Key::Delete},    {ImGuiKey_Tab, Key::Tab},      {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right}, {ImGuiKey_Home, Key::Home},    {ImGuiKey_End, Key::End}};
// The backdrop covers the whole screen, so it must not come to the front when clicked, or it would
// hide the tools' windows.
constexpr ImGuiWindowFlags kBackdropFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                            ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                            ImGuiWindowFlags_NoScrollWithMouse;
// Also the lower bound of the clamp in `GuiFonts::font`, so `label` never shrinks to a size that
// it can't get.
constexpr int kSmallestGuiFont = 6;
constexpr Color kControlColor{0.2f, 0.2f, 0.24f, 0.97f};

ImVec2 toGui(Vec2 v) {
    return {v.x, v.y};
}

ImVec4 toGui(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

Vec2 fromGui(ImVec2 v) {
    return {v.x, v.y};
}

// Its own inverse, so it serves both directions.
Vec2 flipped(Vec2 point) {
    return {point.x, screen().size().y - point.y};
}

// The library wants every glyph in its texture beforehand, and all of Chinese would take seconds. So each font size
// holds the characters that have been asked for so far; a new one shows from the next pass on.
class GuiFonts {
public:
    ImFont* font(int size, std::string_view text = {}) {
        // Zero or less means the default size, which follows the screen's width: 32 at the design
        // width, 16 at half of it.
        if (size <= 0) size = screen().width() * 32 / Screen::kDesignWidth;
        const auto [entry, isNew] = sizes_.try_emplace(std::clamp(size, kSmallestGuiFont, 128));
        Size& known = entry->second;
        stale_ |= isNew;
        while (!text.empty()) {
            const char32_t character = takeCharacter(text);
            // ASCII comes with the default ranges that every rebuild adds. Characters above the
            // library's limit are left out, as its tables can't hold them.
            if (character < 0x80 || character > IM_UNICODE_CODEPOINT_MAX || known.characters.GetBit(character))
                continue;
            known.characters.AddChar(static_cast<ImWchar>(character));
            stale_ = true;
        }
        // A size that is not built yet borrows the current font until the next rebuild.
        return known.font ? known.font : ImGui::GetFont();
    }

    // Must run before `NewFrame`, because clearing the atlas frees the fonts that a running pass
    // would be using.
    void rebuildIfStale() {
        // Enters the default size, so the first pass has something to build, and a resized screen
        // gets its new size.
        font(0);
        if (!std::exchange(stale_, false)) return;
        ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
        atlas.Clear();
        atlas.TexDesiredWidth = 1024;
        atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
        ImFontConfig config;
        config.OversampleH = 1;
        config.PixelSnapH = true;
        for (auto& [size, known] : sizes_) {
            known.characters.AddRanges(atlas.GetGlyphRangesDefault());
            // `BuildRanges` appends, so the old list has to go first. The library reads the list
            // when the atlas is built, not when the font is added, which is why it is kept in
            // `Size`.
            known.ranges.clear();
            known.characters.BuildRanges(&known.ranges);
            known.font =
                atlas.AddFontFromFileTTF(Font::chineseFile(), static_cast<float>(size), &config, known.ranges.Data);
        }
        unsigned char* coverage = nullptr;
        int width = 0, height = 0;
        // This call is what builds the atlas.
        atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
        Bitmap bitmap(width, height);
        for (Pixel& pixel : bitmap.pixels) {
            const unsigned char value = *coverage++;
            // White premultiplied by the coverage, so that a vertex colour can tint it.
            pixel = {value, value, value, value};
        }
        texture = Sprite::fromBitmap(std::move(bitmap));
        ImGui::GetIO().FontDefault = font(0);
    }

    SpritePtr texture;

private:
    struct Size {
        ImFontGlyphRangesBuilder characters;
        ImVector<ImWchar> ranges;
        ImFont* font = nullptr;
    };

    std::map<int, Size> sizes_;
    bool stale_ = false;
};

// A text without its tags, whose font and colour hold for as long as it exists.
class Caption {
public:
    // Only a size tag at the very start counts, and it sets the size of the whole text. Looking up
    // the font also records the text's characters for the next rebuild.
    Caption(GuiFonts& fonts, std::string_view richText, const GuiStyle& style) : text(plainText(richText)) {
        int size = style.fontSize;
        if (richText.starts_with("<size=")) {
            const std::vector<RichCharacter> characters = parseRichText(richText, 0);
            if (!characters.empty()) size = toInt(characters.front().size);
        }
        ImGui::PushFont(fonts.font(size, text));
        ImGui::PushStyleColor(ImGuiCol_Text, toGui(style.color));
    }
    // The library keeps fonts and colours on stacks, so captions must end in the reverse order of
    // their making, as local variables do.
    ~Caption() {
        ImGui::PopStyleColor();
        ImGui::PopFont();
    }

    const std::string text;
};

void drawCommand(DrawList& list, const Sprite& texture, const ImDrawList& commands, const ImDrawCmd& command) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (unsigned i = 0; i < command.ElemCount; ++i) {
        // Every index becomes a vertex of its own: a rectangle's 6 indices over 4 corners give 6
        // vertices, numbered 0 to 5. `VtxOffset` has to be added because the constructor announces
        // support for it.
        const ImDrawVert& vertex =
            commands.VtxBuffer.Data[command.VtxOffset + commands.IdxBuffer.Data[command.IdxOffset + i]];
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        vertices.push_back(
            {flipped(fromGui(vertex.pos)), {vertex.uv.x, 1 - vertex.uv.y}, {color.x, color.y, color.z, color.w}});
        indices.push_back(static_cast<int>(i));
    }
    const ImVec4& clip = command.ClipRect;
    // The clip holds left, top, right and bottom from the top. On a screen 1000 high, a top of 100
    // and a bottom of 300 become 900 and 700, so the lower corner comes from w.
    list.pushClip(Rect::between(flipped({clip.x, clip.w}), flipped({clip.z, clip.y})));
    list.drawTriangles(&texture, vertices, indices);
    list.popClip();
}
}  // namespace

// Trackable, so that the input queue's interceptor can tell when the GUI has gone.
struct DebugGui::State : Trackable {
    struct Tool {
        Handle<Component> owner;
        Action<> onGui;
    };

    State() {
        ImGuiIO& io = ImGui::GetIO();
        // Keeps the library from writing its window layout to a file.
        io.IniFilename = nullptr;
        io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        for (const auto& [guiKey, key] : kKeys) io.KeyMap[guiKey] = static_cast<int>(key);
        ImGuiStyle& style = ImGui::GetStyle();
        style.FramePadding = {8, 8};
        style.FrameRounding = 4;
        style.ScrollbarSize = 24;
    }
    ~State() { ImGui::DestroyContext(context); }

    // Decides by where the controls were in the last pass. A press belongs to whoever got its beginning.
    bool intercept(const InputEvent& event) {
        // While no tool is on, events are neither claimed nor queued.
        if (!shown) return false;
        const bool over =
            std::ranges::any_of(solid, [&](const Rect& rect) { return rect.contains(flipped(event.position)); });
        // Queued even when the game gets the event too, so that the library sees every move and
        // release.
        pending.push_back(event);
        switch (event.kind) {
            // The answer holds until the release: a drag that began on a control stays with the
            // GUI when it leaves it, and one that began in the game stays there when it crosses a
            // control.
            case Kind::PointerDown: return holdsPointer = over;
            case Kind::PointerMove: return holdsPointer;
            case Kind::PointerUp: return std::exchange(holdsPointer, false);
            case Kind::Wheel: return over;
            // A key's release is never claimed, so a key that the game saw go down doesn't stay
            // down for it.
            case Kind::KeyUp: return false;
            default: return ImGui::GetIO().WantTextInput;
        }
    }

    // The library sees only states, so each press and each release gets a pass to itself.
    void feedInput() {
        ImGuiIO& io = ImGui::GetIO();
        // The event that ends the loop is still popped. With a press, a move and a release
        // waiting, this pass takes the press and the next one takes the other two.
        for (bool changed = false; !changed && !pending.empty(); pending.pop_front()) {
            const InputEvent& event = pending.front();
            if (event.kind == Kind::Text) {
                io.AddInputCharactersUTF8(event.text.c_str());
            } else if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) {
                // Leaves the key in the queue for the next pass, so that text typed before it is
                // handled first.
                if (!io.InputQueueCharacters.empty()) return;
                io.KeysDown[static_cast<int>(event.key)] = event.kind == Kind::KeyDown;
                changed = true;
            } else {
                io.MousePos = toGui(flipped(event.position));
                io.MouseWheel += event.wheel.y;
                changed = event.kind == Kind::PointerDown || event.kind == Kind::PointerUp;
                if (changed) io.MouseDown[0] = event.kind == Kind::PointerDown;
            }
        }
    }

    void draw(DrawList& list) {
        // The library's data still holds the last pass after the tools are switched off, so it
        // must not be drawn then.
        if (!shown) return;
        const ImDrawData& data = *ImGui::GetDrawData();
        for (const ImDrawList* commands : std::span(data.CmdLists, data.CmdListsCount)) {
            for (const ImDrawCmd& command : commands->CmdBuffer) drawCommand(list, *fonts.texture, *commands, command);
        }
    }

    // Controls reach the fonts through here, which also stops a call made outside a pass.
    GuiFonts& fontsInPass() {
        if (!inPass) fail("a control of the debug GUI was used outside the GUI pass");
        return fonts;
    }

    // Controls are told apart by their order in the pass.
    std::string nextName(std::string_view text = {}) {
        fontsInPass();
        // The library identifies a control by what follows ###, so its text may change between
        // passes without losing its state. A tool that leaves a control out shifts the numbers of
        // those after it.
        return fmt::format("{}###{}", text, ++controls);
    }

    void finishControl(std::string_view tooltip = {}) {
        // Reads the rectangle of the last item, so it must directly follow the control.
        solid.push_back(Rect::between(fromGui(ImGui::GetItemRectMin()), fromGui(ImGui::GetItemRectMax())));
        if (!tooltip.empty() && ImGui::IsItemHovered())
            ImGui::SetTooltip("%s", Caption(fonts, tooltip, {}).text.c_str());
    }

    // Runs `control` at a place, and leaves the flow of the other controls where it was.
    void at(Vec2 corner, const std::function<void()>& control) {
        const ImVec2 flow = ImGui::GetCursorScreenPos();
        ImGui::SetCursorScreenPos(toGui(corner));
        control();
        finishControl();
        ImGui::SetCursorScreenPos(flow);
    }

    // Created before the constructor's body runs, which already needs a current context.
    ImGuiContext* context = ImGui::CreateContext();
    GuiFonts fonts;
    std::vector<Tool> tools;
    std::deque<InputEvent> pending;
    // What the controls and windows of the last pass covered, with y counted from the top.
    std::vector<Rect> solid;
    // The position last returned for each scroll view.
    std::map<ImGuiID, Vec2> scrolled;
    int controls = 0;
    bool inPass = false;
    bool shown = false;
    bool holdsPointer = false;
};

DebugGui::DebugGui() : state_(std::make_unique<State>()) {
    global<InputQueue>().interceptor = [state = Handle(state_.get())](const InputEvent& event) {
        return state && state->intercept(event);
    };
    stage().drawOnTop = {state_.get(), &State::draw};
}

DebugGui::~DebugGui() = default;

void DebugGui::add(Component& owner, Action<> onGui) {
    // A tool added during a pass first runs in the next one, since `runPass` goes through a copy
    // of the list.
    state_->tools.push_back({owner, std::move(onGui)});
}

void DebugGui::runPass() {
    State& state = *state_;
    const auto isOn = [](const State::Tool& tool) { return tool.owner && tool.owner->activeAndEnabled(); };
    std::erase_if(state.tools, [](const State::Tool& tool) { return !tool.owner; });
    state.shown = std::ranges::any_of(state.tools, isOn);
    if (!state.shown) return;

    // The order counts: the rebuild frees fonts and the library reads its input in `NewFrame`, so
    // both steps come before it. The old rectangles have served the events that arrived since the
    // last pass and can go.
    state.fonts.rebuildIfStale();
    state.feedInput();
    state.solid.clear();
    ImGui::GetIO().DisplaySize = toGui(screen().size());
    // The library wants a time step above zero, even when no time has passed.
    ImGui::GetIO().DeltaTime = std::max(Time::unscaledDelta(), 1e-4f);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(toGui(screen().size()));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("screen", nullptr, kBackdropFlags);
    // The style is read by `Begin`, so it is undone at once and the tools' own windows keep their
    // padding and border.
    ImGui::PopStyleVar(2);
    state.inPass = true;
    for (const State::Tool& tool : std::vector(state.tools)) {
        // Asked again for each tool, because one that ran earlier in this pass may have disabled
        // or destroyed the owner.
        if (!isOn(tool)) continue;
        state.controls = 0;
        // Numbers start afresh for each tool, and the owner's address keeps equal numbers of two
        // tools apart.
        ImGui::PushID(tool.owner.get());
        // The closing calls below must run for the library's stacks to balance, so `contain` has
        // to return even if a tool fails.
        contain(tool.owner->className(), tool.onGui);
        ImGui::PopID();
    }
    state.inPass = false;
    ImGui::End();
    ImGui::Render();
}

bool DebugGui::button(const Rect& rect, const Color& tint) {
    const std::string name = state_->nextName();
    bool clicked = false;
    // Only the resting colour is tinted; the hovered and pressed ones stay the library's.
    ImGui::PushStyleColor(ImGuiCol_Button, toGui(kControlColor * tint));
    state_->at(rect.min(), [&] { clicked = ImGui::Button(name.c_str(), toGui(rect.size())); });
    ImGui::PopStyleColor();
    return clicked;
}

void DebugGui::label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const Caption caption(state_->fontsInPass(), text, style);
    const Vec2 size = fromGui(ImGui::CalcTextSize(caption.text.c_str(), nullptr, false, rect.width));
    // Shrinks only if the font in use really has the size asked for. A smaller size that isn't
    // built yet borrows the current font, so the text is drawn at the old size in this pass and
    // can be a step smaller in the next. The default size, given as zero, never shrinks.
    if (const int fontSize = toInt(ImGui::GetFontSize()); size.y > rect.height && style.fontSize == fontSize) {
        GuiStyle smaller = style;
        // Small bold letters run together.
        smaller.bold = false;
        // At the smallest size the text is drawn even if it is too tall.
        if (--smaller.fontSize >= kSmallestGuiFont) return label(rect, text, smaller);
    }
    // The alignment over 2 is the share of spare width on the left: in a rectangle 100 wide, a
    // text of 40 with a value of 1 starts at 30. Whole pixels keep the glyphs sharp.
    Vec2 corner = glm::floor(rect.min() + (rect.size() - size) * Vec2(static_cast<float>(style.align) / 2, 0.5f));
    // Bold is the same text drawn again one pixel to the right.
    for (int stroke = style.bold ? 2 : 1; stroke > 0; --stroke, ++corner.x) {
        ImGui::GetWindowDrawList()->AddText(nullptr, 0, toGui(corner), ImGui::GetColorU32(ImGuiCol_Text),
                                            caption.text.c_str(), nullptr, rect.width);
    }
}

void DebugGui::box(const Rect& rect) {
    // Only for its check. A box claims no input, so a press on it can still reach the game.
    state_->fontsInPass();
    ImGui::GetWindowDrawList()->AddRectFilled(toGui(rect.min()), toGui(rect.max()), IM_COL32(0, 0, 0, 230), 4);
}

void DebugGui::textField(const Rect& rect, std::string& text, const GuiStyle& style) {
    constexpr std::size_t kRoomToType = 256;
    const Caption look(state_->fontsInPass(), text, style);
    // The library edits the buffer in place and needs a closing zero, so up to 255 bytes can be
    // added in one pass.
    std::string buffer = text + std::string(kRoomToType, '\0');
    // Centres the line and makes the field as tall as the rectangle: a font of 20 in a height of
    // 40 gets 10 above and below.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {4, std::max(0.0f, (rect.height - ImGui::GetFontSize()) / 2)});
    state_->at(rect.min(), [&] {
        ImGui::SetNextItemWidth(rect.width);
        ImGui::InputText(state_->nextName().c_str(), buffer.data(), buffer.size());
    });
    ImGui::PopStyleVar();
    // Cuts at the first zero, which drops the unused room.
    text = buffer.c_str();
}

Rect DebugGui::window(int id, const Rect& rect, std::string_view title, const std::function<void()>& contents) {
    // The title is drawn in the default font, so its characters are recorded there.
    state_->fontsInPass().font(0, title);
    ImGui::SetNextWindowPos(toGui(rect.min()));
    ImGui::SetNextWindowSize(toGui(rect.size()));
    // Window names are shared by all tools, so two of them must not use the same id.
    ImGui::Begin(fmt::format("{}###window{}", title, id).c_str(), nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove);
    // Right after `Begin` the last item is the title bar. The pass of the click itself is left
    // out, since its mouse movement may be the jump to where the press landed.
    const bool heldByTitle = ImGui::IsItemHovered() && ImGui::IsMouseDown(0) && !ImGui::IsMouseClicked(0);
    const Vec2 corner = rect.min() + (heldByTitle ? fromGui(ImGui::GetIO().MouseDelta) : Vec2(0));
    contain(title, contents);
    ImGui::End();
    state_->solid.push_back(rect);
    // The window is placed anew in each pass, so a drag takes effect only if the caller passes
    // this rectangle back next time.
    return Rect::between(corner, corner + rect.size());
}

bool DebugGui::button(std::string_view text, const GuiStyle& style, std::string_view tooltip) {
    const Caption caption(state_->fontsInPass(), text, style);
    const bool clicked = ImGui::Button(state_->nextName(caption.text).c_str());
    state_->finishControl(tooltip);
    return clicked;
}

void DebugGui::label(std::string_view text, const GuiStyle& style) {
    const Caption caption(state_->fontsInPass(), text, style);
    ImGui::PushTextWrapPos();
    // Takes the text as it is, so percent signs are harmless. A label uses up no number and leaves
    // the names of later controls alone.
    ImGui::TextUnformatted(caption.text.c_str());
    ImGui::PopTextWrapPos();
}

bool DebugGui::toggle(bool on, std::string_view text, std::string_view tooltip) {
    const Caption caption(state_->fontsInPass(), text, {});
    ImGui::Checkbox(state_->nextName(caption.text).c_str(), &on);
    state_->finishControl(tooltip);
    // `on` is a copy, so the caller has to store the result.
    return on;
}

void DebugGui::sameLine() {
    state_->fontsInPass();
    ImGui::SameLine();
}

Vec2 DebugGui::scrollView(Vec2 position, const std::function<void()>& contents) {
    const std::string name = state_->nextName();
    // The negative height leaves one row of controls free below the view.
    ImGui::BeginChild(name.c_str(), {0, -ImGui::GetFrameHeightWithSpacing()});
    // Only a position that the tool has changed is forced on the view, or the player's scrolling would be undone.
    Vec2& reported = state_->scrolled[ImGui::GetID("scroll")];
    const bool moved = position != reported;
    if (moved) ImGui::SetScrollY(position.y);
    // A position just set takes effect later, so it is reported as given instead of being read
    // back. Only y scrolls. The reference outlives views nested in the contents, because a map's
    // entries stay put.
    reported = moved ? position : Vec2(0, ImGui::GetScrollY());
    contain("a scroll view of the debug GUI", contents);
    ImGui::EndChild();
    state_->finishControl();
    return reported;
}

DebugGui& debugGui() {
    return global<DebugGui>();
}

}  // namespace engine
