// The game clock and its countdowns. Every time rule reads `crr_Time` instead of the device clock: it starts from the
// device, takes the server's time when that arrives, ticks once per second of real time and jumps over the time spent
// without focus. Countdowns come and go through the bus events TimeThread and RemoveTimeThread.
// Despite the name, there is no thread.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/records/time_obj_arg.h"
#include "core/singleton.h"

namespace game {

class TimeThread : public Singleton<TimeThread> {
public:
    static constexpr std::int64_t kNotStarted = -1;

    // Starts the clock, whose first tick is at once. Later calls do nothing.
    virtual void starTime();

    std::int64_t CrrTime() const { return crr_Time; }
    void setCrrTime(std::int64_t time) { crr_Time = time; }

    // These three reach live countdowns only; one registered in this frame is not live yet.
    void RemoveTime(const std::string& oneIndex);
    void AddTime(const std::string& oneIndex, float addTime);
    Countdown FindTime(const std::string& oneIndex) const;

    // Pause, resume, and look up a paused countdown. A paused one keeps its remaining time.
    void AddWaitTime(const std::string& oneIndex);
    void RemoveWaitTime(const std::string& oneIndex);
    Countdown FindWaitTime(const std::string& oneIndex) const;

    // Asks the server for its time until it answers, then calls `act`.
    void getTime(Action<> act);

    // Seconds of the latest absence of focus, and of the latest suspension.
    double FocusContinueTime() const { return focusContinueTime_; }
    double PauseContinueTime() const { return pauseContinueTime_; }

    // Unix seconds, UTC.
    std::int64_t crr_Time = kNotStarted;

protected:
    void awake() override;
    void update() override;
    void onFocus(bool hasFocus) override;
    void onPause(bool paused) override;

private:
    void OnCallBackTime(const Countdown& arg);
    void OnCallBackDeleteTime(const Countdown& arg);
    void OnTimeCallBack(const std::any& time);

    Task<> tickForEver();
    void tick();
    void postponePaused(std::int64_t seconds);
    void queueRemoval(const Countdown& countdown);

    std::vector<Countdown> waitTimeObjList;  // paused; each is also live or pending
    std::vector<Countdown> timeObjList;      // live; changes only in `update`, so callbacks may register freely
    std::vector<Countdown> removeObjList;
    std::vector<Countdown> addObjList;  // pending
    bool hasFirst = false;
    std::int64_t lastTime = 0;
    double preFocusTime = 0;
    double prePauseTime = 0;
    double focusContinueTime_ = 0;
    double pauseContinueTime_ = 0;
};

}  // namespace game
