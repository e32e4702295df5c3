// Remembers that the game server has answered in this run, and does the daily bookkeeping that goes with a login.
#pragma once

#include "core/singleton.h"

namespace game {

class loginManager : public Singleton<loginManager> {
public:
    bool isLogin() const { return isLogin_; }
    void setIsLogin(bool loggedIn) { isLogin_ = loggedIn; }

    // Brings the season pass and the tasks up to date, and counts the login.
    void loginCal();

private:
    bool isLogin_ = false;
};

}  // namespace game
