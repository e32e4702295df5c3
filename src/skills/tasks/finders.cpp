// Tasks that find a skill's targets.

#include "battle/game_controller.h"
#include "core/static_data.h"
#include "skills/tasks/task_bases.h"
#include "skills/units/enemy_query_system.h"
#include "skills/units/fire_out.h"

namespace game::behaviors {
namespace {

// Reached through `global`, so the finders work with one query system instead of building one
// each.
struct FinderQueries {
    EnemyQuerySystem system{layerOf("Enemy")};
};

// `returnUntilFound` outranks `failOnNoResult`: with both set the task keeps running. With neither
// set, an empty result counts as Success, so later tasks have to cope with an empty list.
TaskStatus nothingFound(bool returnUntilFound, bool failOnNoResult) {
    return returnUntilFound ? TaskStatus::Running : successIf(!failOnNoResult);
}

// Queries its area on every tick, and sorts what it finds, nearest first. Finding nothing leaves the other outputs
// alone.
class EnemyGetterBase : public TreeAction, public IEnemyQueryRequester {
protected:
    SharedEnemyList Result{this, "Result"};
    SharedBool FailOnNoResult{this, "FailOnNoResult"};
    SharedBool ReturnUntilFound{this, "ReturnUntilFound"};
    SharedGameObject FirstResult{this, "FirstResult"};

    // The sort key, smaller meaning nearer. Only the order matters, so it need not be a true
    // distance.
    virtual float remoteness(const GameObject& enemy) const = 0;
    virtual void storeFirst(const Handle<Enemy>& enemy) { FirstResult = enemy->gameObject(); }

private:
    // Hands out the variable's own list, so the query writes straight into `Result` and no copying
    // step follows.
    std::vector<Handle<Enemy>>& QueryResultReceiver() override { return **Result; }
    TaskStatus tick() override {
        global<FinderQueries>().system.Query(*this);
        // Has to stand before `front()`, which is undefined on an empty list.
        if (Result->empty()) return nothingFound(*ReturnUntilFound, *FailOnNoResult);
        // The key is worked out anew for the comparisons, several times per enemy, so `remoteness`
        // should stay cheap and must not change its answer during the sort.
        std::ranges::sort(**Result, {}, [this](const Handle<Enemy>& enemy) { return remoteness(enemy->gameObject()); });
        storeFirst(Result->front());
        return Success;
    }
};

// `Shape` is the interface through which the query asks for the area. The centre is the same for
// each shape and is answered here; the subclass adds the radius or the size.
template <class Shape>
class FindEnemiesAround : public EnemyGetterBase, public Shape {
    SharedGameObject Finder{this, "Finder"};
    Setting<bool> UseFixedCenter{this, "UseFixedCenter"};
    SharedVector2 FixedCenter{this, "FixedCenter"};

    Vec3 QueryCenter() const override {
        // A fixed centre outranks `Finder`, and an empty `Finder` means the tree's own object. It
        // is read anew on each call, so the area moves along with its object.
        return *UseFixedCenter ? toVec3(*FixedCenter) : objectOrOwn(Finder).position();
    }
    float remoteness(const GameObject& enemy) const override {
        return TransformExtend::FastDistance(enemy, QueryCenter());
    }
};

class FindEnemiesInCircle final : public FindEnemiesAround<ICircleParamProvider> {
    SharedFloat Radius{this, "Radius"};
    SharedEnemy FirstEnemy{this, "FirstEnemy"};

    float QueryRadius() const override { return *Radius; }
    void storeFirst(const Handle<Enemy>& enemy) override {
        // The base call keeps `FirstResult` filled; without it only `FirstEnemy` would be written.
        EnemyGetterBase::storeFirst(enemy);
        FirstEnemy = enemy;
    }
};

class FindEnemiesInRectangle final : public FindEnemiesAround<IRectangleParamProvider> {
    SharedVector2 RectangleSize{this, "RectangleSize"};

    Vec2 QueryRange() const override { return *RectangleSize; }
};

// A strip of the running battle's board, right across the field. Its index and width are in cells, and may be
// fractions. Outside a battle there is no board, and it finds nothing.
class FindEnemiesInStrip : public EnemyGetterBase, public IRectangleParamProvider {
protected:
    static constexpr int kX = 0;
    static constexpr int kY = 1;

    // `across` is the axis on which index and width count, used as a subscript into the vectors: x
    // for a column, y for a row. The variable names differ between the two, so they are passed in.
    FindEnemiesInStrip(int across, std::string_view indexName, std::string_view widthName)
        : index_(this, indexName), width_(this, widthName, 1), across_(across) {}

private:
    static constexpr float kLength = 40;  // twice the field's height
    SharedBool CustomSortCenter{this, "CustomSortCenter"};
    SharedVector3 SortCenterPosition{this, "SortCenterPosition"};

    float cellSize() const {
        return across_ == kX ? StaticData::Instance().gridSizeW : StaticData::Instance().gridSizeH;
    }
    Vec3 QueryCenter() const override {
        Vec3 center{0};
        if (const auto board = StaticData::Instance().GameControl) {
            // Counts from the centre of cell 0: if that lies at x = -4 and a cell is 1.5 wide,
            // column 2 is centred on -4 + 2 * 1.5 = -1. The coordinate along the strip stays 0.
            center[across_] = board->getPosByRowAndCol(0, 0)[across_] + *index_ * cellSize();
        }
        return center;
    }
    Vec2 QueryRange() const override {
        if (!StaticData::Instance().GameControl) return Vec2(0);
        Vec2 size{kLength};
        // Only the side across the strip is replaced: a column of width 2 with cells of 1.5
        // becomes 3 wide and 40 long.
        size[across_] = *width_ * cellSize();
        return size;
    }
    float remoteness(const GameObject& enemy) const override {
        // Without a custom centre, nearness is measured from the tree's own object, not from the
        // middle of the strip.
        const Vec3 center = *CustomSortCenter ? *SortCenterPosition : gameObject().position();
        // Takes the gap along the strip only. In a column, an enemy at y = 5 with the centre at y
        // = 1 is 4 away, whatever its x.
        return std::abs((enemy.position() - center)[across_ == kX ? kY : kX]);
    }

    SharedFloat index_;
    SharedFloat width_;
    int across_;
};

class FindEnemiesInColumn final : public FindEnemiesInStrip {
public:
    FindEnemiesInColumn() : FindEnemiesInStrip(kX, "ColumnIndex", "ColumnWidth") {}
};

class FindEnemiesInRow final : public FindEnemiesInStrip {
public:
    FindEnemiesInRow() : FindEnemiesInStrip(kY, "RowIndex", "RowWidth") {}
};

// Takes the enemies that have entered a projectile's trigger; each is handed over once.
class GetTriggerEnteredEnemies final : public TreeAction {
    SharedGameObject TargetGameObject{this, "TargetGameObject"};
    SharedEnemyList Enemies{this, "Enemies"};
    Setting<bool> FailOnNoResult{this, "FailOnNoResult"};
    Setting<bool> ReturnUntilFound{this, "ReturnUntilFound"};
    Setting<bool> ClearList{this, "ClearList"};

    // The trigger is looked up at the start of a run and kept for its ticks, so a change of
    // `TargetGameObject` takes effect with the next start.
    void onStart() override { trigger_.follow(objectOrOwn(TargetGameObject)); }
    TaskStatus tick() override {
        // An object without such a trigger fails at once, even with `ReturnUntilFound`.
        if (!trigger_.part) return Failure;
        // Takes the trigger's list and leaves it empty. A second task reading the same trigger
        // won't see these enemies.
        const auto entered = std::exchange(trigger_.part->Enemies, {});
        if (entered.empty()) return nothingFound(*ReturnUntilFound, *FailOnNoResult);
        // Stands after the empty test, so a tick without new contacts leaves the old list as it
        // was. Without `ClearList` the new enemies are appended, and an enemy already in the list
        // appears twice.
        if (*ClearList) Enemies->clear();
        Enemies->insert(Enemies->end(), entered.begin(), entered.end());
        return Success;
    }
    void onTreeComplete() override { trigger_ = {}; }
    void onReset() override {
        trigger_ = {};
        TargetGameObject.reset();
    }

    Remembered<FireOutTriggerEnter2D> trigger_;
};

class FindGameObject final : public TargetAction<GameObject> {
    SharedString transformName{this, "transformName"};
    SharedGameObject storeGameObject{this, "storeGameObject"};
    SharedGameObject storeTransform{this, "storeTransform"};

    TaskStatus actOn(GameObject& target) override {
        storeTransform = target.find(*transformName);
        // The result is stored before it is tested: a failed search empties `storeTransform` but
        // leaves `storeGameObject` alone.
        if (!*storeTransform) return Failure;
        storeGameObject = *storeTransform;
        return Success;
    }
    void onReset() override { resetFields(targetGameObject, transformName, storeGameObject, storeTransform); }
};

}  // namespace

// The shared bases stay out, being abstract. Rows and columns are listed as separate tasks
// although they differ only in what they pass to their constructor.
void registerFinders() {
    registerTasks<FindEnemiesInCircle, FindEnemiesInRectangle, FindEnemiesInColumn, FindEnemiesInRow,
                  GetTriggerEnteredEnemies, FindGameObject>();
}

}  // namespace game::behaviors
