/*
 * Holds named clips, plays the current one through a playhead and writes its values to the object
 * by way of a binding. Both components share begin(), which selects an entry, restarts the
 * playhead and shows time 0, and step(), which moves on from there. Animation begins a clip inside
 * play() and clears the playhead when the run has finished; Animator only notes the request, and
 * its next animate() begins it. A cleared playhead means that there is no current entry.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <utility>

#include "engine/anim/clip_binding.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"

namespace engine {

void ClipPlayer::Entry::fields(Fields& f) {
    f("clip", clip);
    // Checked before the name and loop are read, as both fall back on the clip.
    if (!clip) fail("a state needs a clip");
    name = f.get<std::string>("name").value_or(clip->name);
    loop = f.get<bool>("loop").value_or(clip->loop);
    f("next", next);
}

void ClipPlayer::fields(Fields& f) {
    f("speed", speed);
    f("state", entries_);
    std::vector<ClipPtr> clips;
    f("clips", clips);
    for (const ClipPtr& clip : clips) {
        // Listed clips go behind the states, so an Animator with both starts in its first state.
        if (clip) entries_.push_back({clip->name, clip, clip->loop, {}, nullptr});
    }
}

std::optional<std::size_t> ClipPlayer::indexOf(std::string_view name) const {
    const auto found = std::ranges::find(entries_, name, &Entry::name);
    if (found == entries_.end()) return std::nullopt;
    return found - entries_.begin();
}

std::size_t ClipPlayer::require(std::string_view name) const {
    const auto index = indexOf(name);
    if (!index) fail("{} has no clip \"{}\"", gameObject().path(), name);
    return *index;
}

void ClipPlayer::begin(std::size_t index) {
    Entry& entry = entries_[index];
    if (!entry.binding) entry.binding = std::make_shared<ClipBinding>(entry.clip, gameObject());
    current_ = index;
    binding_ = entry.binding;
    playhead_.start(*entry.clip, entry.loop);
    // The temporary copy keeps the binding alive during the call, as what the first frame switches
    // on may replace this entry.
    std::shared_ptr(entry.binding)->apply(0);
}

void ClipPlayer::step(FrameTime frame) {
    if (!current()) return;
    // Held here, as what a clip switches on or calls may replace the clip.
    const std::shared_ptr<const ClipBinding> binding = binding_;
    // The step that reaches the end still has to show the last frame; later steps leave the
    // targets alone.
    const bool wasFinished = playhead_.finished();
    std::vector<const ClipEvent*> passed;
    playhead_.advance(
        frame.of(*binding->clip()) * speed, [&](const ClipEvent& event) { passed.push_back(&event); }, [] {});
    if (!wasFinished) binding->apply(playhead_.time());
    for (const ClipEvent* event : passed) contain("clip event", [&] { binding->send(*event); });
}

void Animation::fields(Fields& f) {
    ClipPlayer::fields(f);
    f("autoPlay", autoPlay);
}

void Animation::addClip(ClipPtr clip, std::string name) {
    if (!clip) fail("no clip to add as \"{}\"", name);
    const auto index = indexOf(name);
    if (index && entries_[*index].clip == clip) return setLoop(name, clip->loop);

    // The playhead still points at the old clip, and current() would report it under the new
    // entry.
    if (isPlaying(name)) stop();
    Entry& entry = index ? entries_[*index] : entries_.emplace_back();
    entry = {std::move(name), clip, clip->loop, {}, nullptr};
}

void Animation::setLoop(std::string_view name, bool loop) {
    entries_[require(name)].loop = loop;
    // The playhead has its own copy of the flag, taken in begin().
    if (isPlaying(name)) playhead_.setLoop(loop);
}

void Animation::play(std::string_view name) {
    contain("Animation", [&] { begin(require(name)); });
}

void Animation::onEnable() {
    startAnimating();
    if (!autoPlay.empty()) play(autoPlay);
}

void Animation::onDisable() {
    stopAnimating();
    stop();
}

void Animation::animate(FrameTime frame) {
    step(frame);
    if (playhead_.finished()) stop();
}

void Animator::play(std::string_view name) {
    contain("Animator", [&] { requested_ = require(name); });
}

void Animator::onDisable() {
    stopAnimating();
    if (gameObject().activeInHierarchy()) return;
    requested_.reset();
    playhead_.clear();
}

void Animator::animate(FrameTime frame) {
    if (entries_.empty()) return;
    if (requested_) {
        // The request is cleared first, so that one made while the first frame is applied survives
        // until the next step.
        begin(*std::exchange(requested_, std::nullopt));
    } else if (!current()) {
        begin(0);
    } else if (playhead_.finished() && !current()->next.empty()) {
        begin(require(current()->next));
    }
    step(frame);
}

}  // namespace engine
