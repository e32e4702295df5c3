/*
 * Turns names into game objects, and works out where they are on the screen, whether they show,
 * and what a tap on them would reach. A search walks the active objects in tree order and filters
 * them by name, ancestors and visibility. Visibility, tap points and cover checks share one
 * rectangle: the object's own, cut by the masks above it and by the screen. An object without such
 * a rectangle is placed through a camera instead.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "engine/base/parse.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"

namespace playtest {

using namespace engine;

namespace {

constexpr std::string_view kTextPrefix = "text=";

// Null for an object of the world.
const RectTransform* canvasRect(const GameObject& object) {
    return Canvas::above(object) ? RectTransform::of(object) : nullptr;
}

// An object without area, such as a bare holder of children, counts as one pixel.
Rect visiblePart(const RectTransform& rect) {
    Rect part = rect.screenRect();
    // Widened before the clipping, so a 0x0 holder on the screen is not empty, while one outside a
    // mask or the screen still comes out empty.
    part.width = std::max(part.width, 1.0f);
    part.height = std::max(part.height, 1.0f);
    // The climb begins at the parent, so a mask on the object itself does not cut it.
    for (const GameObject* above = rect.gameObject().parentPointer(); above; above = above->parentPointer()) {
        const Handle<RectMask> mask = above->get<RectMask>();
        if (mask && mask->enabled()) part = part.intersection(mask->rectTransform().screenRect());
    }
    return part.intersection(Rect::between({0, 0}, screen().size()));
}

// One group with alpha 0 anywhere above is enough to hide the object. A disabled group is passed
// over, and the climb goes on.
bool isFadedOut(const GameObject& object) {
    const Handle<CanvasGroup> group = object.get<CanvasGroup>();
    if (group && group->enabled() && group->alpha <= 0) return true;
    return object.parentPointer() && isFadedOut(*object.parentPointer());
}

// Takes the first camera that draws the object's layer, else the main one. The result can be
// empty, which pointOn allows for.
Handle<Camera> cameraThatSees(const GameObject& object) {
    for (const Handle<Camera>& camera : world().findComponents<Camera>()) {
        if (camera->cullingMask & layerMask(object.layer())) return camera;
    }
    return Camera::main();
}

// Puts a parent before its children, and drops the whole branch below an inactive object. Indexes
// such as "row[2]" count in this order.
void collectActive(GameObject& object, std::vector<GameObject*>& found) {
    if (!object.activeInHierarchy()) return;
    found.push_back(&object);
    for (GameObject* child : object.childList()) collectActive(*child, found);
}

std::vector<GameObject*> activeObjects() {
    std::vector<GameObject*> found;
    for (GameObject* root : world().roots()) collectActive(*root, found);
    return found;
}

// A label must read exactly the given text once its tags are gone: "text=Claim" does not match
// "Claim all".
bool goesBy(const GameObject& object, std::string_view name) {
    if (!name.starts_with(kTextPrefix)) return object.name() == name;
    const Handle<Label> label = object.get<Label>();
    return label && plainText(label->text()) == name.substr(kTextPrefix.size());
}

// The names are used up from the nearest ancestor outward, and ancestors that don't match are
// skipped. So "A/B" fits an object whose parents, from the top, are A, X, B and Y. With no names
// the answer is true.
bool hasAncestors(const GameObject& object, std::span<const std::string> names) {
    for (const GameObject* above = object.parentPointer(); above && !names.empty(); above = above->parentPointer()) {
        if (above->name() == names.back()) names = names.first(names.size() - 1);
    }
    return names.empty();
}

// `path` has no index but, perhaps, in its earlier steps.
std::vector<Handle<GameObject>> matchPath(std::string_view path, const GameObject* within) {
    // A slash after "text=" belongs to the label, not to the path. In "UIShop/text=1/2" the search
    // for the last slash stops before "text=", so the ancestor is "UIShop" and the last step is
    // "text=1/2".
    const std::size_t textStep = std::min(path.find(kTextPrefix), path.size());
    const std::size_t slash = path.substr(0, textStep).rfind('/');
    const std::string_view own = slash == path.npos ? path : path.substr(slash + 1);
    const std::vector<std::string> ancestors =
        slash == path.npos ? std::vector<std::string>() : split(path.substr(0, slash), '/');

    std::vector<Handle<GameObject>> found;
    for (GameObject* object : activeObjects()) {
        if (!goesBy(*object, own) || (within && !object->isChildOf(*within))) continue;
        if (hasAncestors(*object, ancestors) && isVisible(*object)) found.push_back(object);
    }
    return found;
}

std::vector<Handle<GameObject>> match(std::string_view name, const GameObject* within) {
    const std::size_t open = name.find('[');
    // Without a '[' the search for ']' starts past the end and finds nothing, so the name is taken
    // as a plain path.
    const std::size_t close = name.find(']', open);
    if (close == name.npos) return matchPath(name, within);

    const std::vector<Handle<GameObject>> candidates = matchPath(name.substr(0, open), within);
    const int index = parseInt(name.substr(open + 1, close - open - 1));
    // An index past the last match gives an empty result rather than an error, so a caller can ask
    // again later.
    if (index < 0 || index >= std::ssize(candidates)) return {};
    if (close + 2 >= name.size()) return {candidates[index]};
    // Skips "]/" and looks for the rest below the chosen object. "row[2]/buyBtn" takes the third
    // visible row, then finds "buyBtn" within it; a further index there is handled by the same
    // recursion.
    return match(name.substr(close + 2), candidates[index].get());
}

std::string describe(const GameObject& object) {
    std::string line = object.name();
    const float height = screen().size().y;
    if (const RectTransform* rect = canvasRect(object)) {
        const Rect box = rect->screenRect();
        // Screenshots count y from the top: on a screen 1000 high, a box whose top edge is at 150
        // prints 850. This is the full rectangle, not the clipped one that pointOn uses.
        line += fmt::format("  {:.0f},{:.0f} {:.0f}x{:.0f}", box.x, height - box.max().y, box.width, box.height);
    } else if (Camera::main() && object.parentPointer()) {
        // Needs a main camera and a parent, so a root object without a rectangle prints no
        // position.
        line += fmt::format("  at {:.0f},{:.0f}", pointOn(object).x, height - pointOn(object).y);
    }
    if (const Handle<Control> control = object.get<Control>(); control && control->handles(PointerKind::Click)) {
        // Being off wins over being covered, and coverOf with its raycast runs just for a control
        // that is on.
        const bool off = !control->enabled() || !control->isInteractable();
        line += fmt::format("  [{}{}]", control->className(), off ? ", off" : coverOf(object) ? ", covered" : "");
    }
    if (const Handle<Label> label = object.get<Label>()) {
        // Line breaks in the text are written as \n to keep the object on one line.
        line += fmt::format("  \"{}\"{}", replaceAll(plainText(label->text()), "\n", "\\n"),
                            label->overflows() ? "  OVERFLOWS" : "");
    }
    return line;
}

void printBranch(std::ostream& out, const GameObject& object, int depth) {
    if (!object.activeInHierarchy()) return;
    const bool visible = isVisible(object);
    if (visible) out << std::string(2 * depth, ' ') << describe(object) << '\n';
    // A bool adds 0 or 1 here. An active object that can't be seen prints nothing, but its
    // children are still visited and take its place in the indentation.
    for (const GameObject* child : object.childList()) printBranch(out, *child, depth + visible);
}

}  // namespace

bool isVisible(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    const RectTransform* rect = canvasRect(object);
    if (!rect) return true;
    const Vec3 scale = object.worldScale();
    // A zero scale on either x or y leaves nothing to see; z does not matter.
    return scale.x * scale.y != 0 && !isFadedOut(object) && !visiblePart(*rect).empty();
}

std::vector<Handle<GameObject>> visibleObjects() {
    std::vector<Handle<GameObject>> found;
    for (GameObject* object : activeObjects()) {
        if (isVisible(*object)) found.push_back(object);
    }
    return found;
}

std::vector<Handle<GameObject>> findAll(std::string_view name) {
    return match(name, nullptr);
}

Handle<GameObject> find(std::string_view name) {
    const std::vector<Handle<GameObject>> all = findAll(name);
    // A single match is returned without a cover check, so the caller may get an object that a tap
    // would not reach.
    if (all.size() < 2) return all.empty() ? nullptr : all.front();
    const auto uncovered = std::ranges::find_if(all, [](const auto& object) { return !coverOf(*object); });
    return uncovered == all.end() ? all.front() : *uncovered;
}

// Uses the middle of what is left after clipping: if a mask cuts a button from 100 pixels wide to
// its left 40, the point is 20 from its left edge, not 50. With no camera to convert it, the
// position is used as it stands.
Vec2 pointOn(const GameObject& object) {
    if (const RectTransform* rect = canvasRect(object)) return visiblePart(*rect).center();
    const Canvas* canvas = Canvas::above(object);
    const Handle<Camera> camera = canvas ? canvas->camera() : cameraThatSees(object);
    return Vec2(camera ? camera->worldToScreenPoint(object.position()) : object.position());
}

std::optional<Rect> visibleRect(const GameObject& object) {
    const RectTransform* rect = canvasRect(object);
    return rect ? std::optional(visiblePart(*rect)) : std::nullopt;
}

Handle<GameObject> coverOf(const GameObject& object) {
    const std::vector<RaycastHit> hits = raycastAll(pointOn(object));
    if (hits.empty()) return nullptr;
    const Handle<GameObject> top = hits.front().object;
    // A hit on a child, such as a button's label, or on a parent still counts as reaching the
    // object. An unrelated object covers it only if it is on a canvas.
    const bool related = top->isChildOf(object) || object.isChildOf(*top);
    return related || !Canvas::above(*top) ? nullptr : top;
}

std::vector<Handle<GameObject>> tappableObjects() {
    std::vector<Handle<GameObject>> found;
    for (GameObject* object : activeObjects()) {
        const Handle<PointerHandler> handler = object->get<PointerHandler>();
        // Drops an object whose click would end at another one or nowhere.
        if (!handler || findPointerHandler(object, PointerKind::Click) != object) continue;
        if (isVisible(*object) && !coverOf(*object)) found.push_back(object);
    }
    return found;
}

std::optional<std::string> textOf(const GameObject& object) {
    const Handle<Label> label = object.getInChildren<Label>();
    // No label gives nullopt, whereas a label without text gives an empty string.
    return label ? std::optional(plainText(label->text())) : std::nullopt;
}

void printTree(std::ostream& out, const GameObject* root) {
    if (root) return printBranch(out, *root, 0);
    for (const GameObject* object : world().roots()) printBranch(out, *object, 0);
}

}  // namespace playtest
