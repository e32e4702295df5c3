// The bars that show a level and the experience toward the next. They also perform the level-up, so levels rise only
// while a bar exists.
//
// A bar turns its child counter into a counter of its experience, and the counter calls it with every amount that it
// draws. A level-up charges the experience, which comes back through the bus and the counter; so a large gain climbs
// one level for each trip.
#pragma once

#include "core/prelude.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace game {

class resObj;

class LevelBar : public Component {
public:
    static constexpr int kCurrentLevel = -1;

    // Draws the bar for that much experience, and climbs at most one level.
    virtual void UpdateRes(int exp) = 0;
    void setProg(int needExp, int hasExp, int lv = kCurrentLevel);
    // Replays a gain that the levels already hold: the bar fills once for each level passed.
    void simulatorRoll(int addExp);

    void fields(Fields& f) override;
    void awake() override;

    Handle<resObj> obj;
    Handle<Slider> prog;
    Handle<Label> lvText;
    Handle<Button> tipsBtn;
    Handle<Label> maxProgText;

protected:
    virtual int material() const = 0;
    virtual int level() const = 0;
    virtual void setLevel(int level) = 0;
    virtual bool hasLevel(int level) const = 0;
    // The experience needed to leave a level.
    virtual int need(int level) const = 0;
    virtual int shownLevel(int level) const { return level; }

    int storedExp() const;
    // Returns whether it climbed.
    bool climbIfDue(int exp);
};

class playerLvObj : public LevelBar {
public:
    void UpdateRes(int exp) override;

private:
    int material() const override;
    int level() const override;
    void setLevel(int level) override;
    bool hasLevel(int level) const override;
    int need(int level) const override;
};

// The level of the shop's chests.
class boxLvObj : public LevelBar {
public:
    void UpdateRes(int exp) override;
    void awake() override;

private:
    int material() const override;
    int level() const override;
    void setLevel(int level) override;
    bool hasLevel(int level) const override;
    int need(int level) const override;
};

// The season pass's level, which is stored from 0 and shown from 1.
class passLvObj : public LevelBar {
public:
    passLvObj();

    // Waits for the season's table if that is still loading.
    void UpdateRes(int exp) override;
    // Draws the stored experience, without a level-up.
    void refresh();

    void fields(Fields& f) override;
    void awake() override;

    int materialId;

private:
    int material() const override { return materialId; }
    int level() const override;
    void setLevel(int level) override;
    bool hasLevel(int level) const override;
    int need(int level) const override;
    int shownLevel(int level) const override { return level + 1; }

    bool seasonIsReady() const;
    Task<> updateOnceReady(int exp);
    void draw(int exp);

    Routine updateResIE;
};

}  // namespace game
