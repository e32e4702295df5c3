// How the skill framework tells a component that the battle has paused or goes on.
#pragma once

namespace game {

class IGameStatus {
public:
    virtual void OnGamePause() = 0;
    virtual void OnGameResume() = 0;

protected:
    ~IGameStatus() = default;
};

}  // namespace game
