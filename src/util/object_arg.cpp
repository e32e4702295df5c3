/*
 * Looks up an object's rectangle when asked and throws, naming the object's path, if there is
 * none.
 */
#include "util/object_arg.h"

#include "engine/ui/rect_transform.h"

namespace game {

RectTransform& ObjectArg::rect() const {
    RectTransform* rect = RectTransform::of(object_);
    if (!rect) fail("{} has no RectTransform", object_.path());
    return *rect;
}

}  // namespace game
