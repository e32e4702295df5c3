#include "engine/ui/image.h"

#include <algorithm>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

Rect uncoveredPart(const Rect& rect, Image::Fill fill, float amount) {
    const Vec2 hidden = rect.size() * (1 - amount);
    switch (fill) {
        case Image::Fill::Right: return Insets{hidden.x, 0, 0, 0}.inside(rect);
        case Image::Fill::Bottom: return Insets{0, hidden.y, 0, 0}.inside(rect);
        case Image::Fill::Top: return Insets{0, 0, 0, hidden.y}.inside(rect);
        default: return Insets{0, 0, hidden.x, 0}.inside(rect);
    }
}

// Where a hand at this share of a clockwise turn leaves the unit square.
Vec2 rimPoint(float turn) {
    const Vec2 direction{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::fields(Fields& f) {
    Graphic::fields(f);
    f("sprite", sprite_);
    f("fill", fill);
    f("keepAspect", keepAspect);
    f("cover", cover);
    f("borderScale", borderScale);
    f("flipX", flipX);
    f("flipY", flipY);
    if (const auto amount = f.get<float>("amount")) setFillAmount(*amount);
    if (f.get<bool>("nativeSize").value_or(false)) setNativeSize();
}

void Image::setSprite(SpritePtr sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    markLayoutDirty(gameObject());
}

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0 : clamp01(amount);
}

void Image::setNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = rectTransform();
    const Vec2 anchor = (rect.anchorMin() + rect.anchorMax()) / 2.0f;
    rect.setAnchors(anchor, anchor);
    rect.setSizeDelta(sprite_->size());
}

LayoutSize Image::layoutSize(int axis) {
    return sprite_ ? LayoutSize{0, sprite_->size()[axis]} : LayoutSize{};
}

void Image::draw(DrawList& list, const Paint& paint) {
    const Rect rect = pictureRect();
    if (rect.empty() || !list.isVisible(rect)) return;
    const float amount = fill == Fill::None ? 1 : fillAmount_;
    if (amount <= 0) return;
    if (amount == 1 && !cover) return drawPicture(list, rect, paint);
    if (fill == Fill::Radial) return drawRadial(list, rect, paint);

    const Rect part = uncoveredPart(rect, fill, amount);
    if (fill == Fill::Bar) return drawPicture(list, part, paint);
    list.pushClip(part.intersection(rectTransform().rect()));
    drawPicture(list, rect, paint);
    list.popClip();
}

Rect Image::pictureRect() const {
    const Rect box = rectTransform().rect();
    if (!sprite_ || !(keepAspect || cover)) return box;
    const Vec2 ratio = box.size() / sprite_->size();
    const Vec2 half = sprite_->size() * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.0f;
    return Rect::between(box.center() - half, box.center() + half);
}

void Image::drawPicture(DrawList& list, const Rect& rect, const Paint& paint) const {
    if (!sprite_) return list.fillRect(rect, paint);
    if (sprite_->border().any() && !keepAspect && !flipX && !flipY) {
        return list.drawSliced(*sprite_, rect, paint, borderScale);
    }
    Vec2 from = rect.min(), to = rect.max();
    if (flipX) std::swap(from.x, to.x);
    if (flipY) std::swap(from.y, to.y);
    list.drawSprite(*sprite_, Rect::between(from, to), paint);
}

void Image::drawRadial(DrawList& list, const Rect& rect, const Paint& paint) const {
    std::vector<Vertex> fan;
    const auto add = [&](Vec2 uv) { fan.push_back({rect.min() + rect.size() * uv, uv}); };
    add({0.5f, 0.5f});
    add(rimPoint(0));
    for (float corner = 0.125f; corner < fillAmount_; corner += 0.25f) add(rimPoint(corner));
    add(rimPoint(fillAmount_));

    std::vector<int> indices;
    for (int i = 2; i < static_cast<int>(fan.size()); ++i) indices.insert(indices.end(), {0, i - 1, i});
    list.drawTriangles(sprite_.get(), fan, indices, paint);
}

}  // namespace engine
