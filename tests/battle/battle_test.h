// The fixture of the battle's tests. A test fails on any logged error that it did not take.
#pragma once

#include "battle/saver.h"
#include "config/config_manager.h"
#include "core/config_other.h"
#include "core/event_bus.h"
#include "core/static_data.h"
#include "data/db.h"
#include "engine/platform/input_queue.h"
#include "engine/render/camera.h"
#include "support/arena.h"
#include "support/engine_test.h"

namespace game {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleTest : private ErrorWatch, public Arena, public testing::Test {
protected:
    BattleTest() { listen(); }
    using ErrorWatch::take;

    // A table's row, to be changed for this run.
    template <class Record>
    static Record& edit(int key) {
        return const_cast<Record&>(*GetConfig<RowTable<Record>>()->GetRowData(key));
    }

    void touch(InputEvent::Kind kind, Vec2i slot) {
        const Vec3 point = battle().getPosByRowAndCol(slot.x, slot.y);
        global<InputQueue>().push({.kind = kind, .position = hub().Camera3D->worldToScreenPoint(point)});
        frames();
    }
    void tap(Vec2i slot) {
        touch(InputEvent::Kind::PointerDown, slot);
        touch(InputEvent::Kind::PointerUp, slot);
    }
    void drag(Vec2i from, Vec2i to) {
        touch(InputEvent::Kind::PointerDown, from);
        touch(InputEvent::Kind::PointerMove, to);
        touch(InputEvent::Kind::PointerUp, to);
    }

    void placeBox(Vec2i slot, int grade) { battle().createBox(true, slot, grade, false); }

    // The pieces along the rows from the bottom left, such as "0,1=101/2" for a swordsman of grade 2.
    std::vector<std::string> board() const {
        std::vector<std::string> pieces;
        for (const Vec2i& slot : Saver::allSlots()) {
            const Handle<HeroObj> piece = pieceAt(slot);
            EXPECT_EQ(bool(piece), Saver::getHeroData(slot.x, slot.y) != nullptr) << slot.x << "," << slot.y;
            if (piece) pieces.push_back(fmt::format("{},{}={}/{}", slot.x, slot.y, piece->herodId, piece->mergeLv));
        }
        EXPECT_EQ(pieces.size(), battle().hero.size());
        return pieces;
    }

    // A listener that collects the numbers which an event carries.
    static Action<int> into(std::vector<int>& heard) {
        return [&heard](int number) { heard.push_back(number); };
    }

    static StaticData& hub() { return StaticData::Instance(); }
};

}  // namespace game
