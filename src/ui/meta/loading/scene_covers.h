// The two covers of a scene change: one closes over the scene being left, and the other opens on the new one.
#pragma once

#include <string>

#include "ui/framework/ui_base.h"

namespace game {

class engineAnimaTool;
class particleObj;

// A cover is a particle effect or, without one, a clip.
class SceneCover : public UIBase {
public:
    void fields(Fields& f) override;

    Handle<particleObj> parObj;
    Handle<engineAnimaTool> animal;

protected:
    void playThen(const std::string& clip, Action<> next);
};

// Shown with the callback that lets the scene change go on.
class UIBeforeLoad : public SceneCover {
public:
    bool OnShow(const ShowArg& obj) override;
};

// It belongs to the new scene's list, and stays shut until the transition scene is gone.
class UIBehindLoad : public SceneCover {
public:
    bool OnShow(const ShowArg& obj) override;

private:
    Task<> waitPlay();
    void close();
};

}  // namespace game
