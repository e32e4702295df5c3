// Tasks that compute with numbers and vectors.

#include "engine/base/random.h"
#include "skills/tasks/task_bases.h"
#include "util/vector2_extend.h"

namespace game::behaviors {
namespace {

// Always succeeds, in one tick.
template <class Base = TreeAction>
class Calculation : public Base {
    virtual void compute() = 0;
    // Final, so a subclass can supply only `compute` and has no way to fail. A task that may fail
    // derives from its action base directly, as `GetRandomPositionInCircle` does.
    TaskStatus tick() final {
        compute();
        return TaskStatus::Success;
    }
};

class GetOneFrameTime final : public Calculation<HeroAction> {
    SharedFloat FrameTime{this, "FrameTime"};

    void compute() override { FrameTime = Time::delta(); }
};

class AddOneFrameTime final : public Calculation<HeroAction> {
    SharedFloat InputTime{this, "InputTime"};

    // Adds to the variable in place, and so measures time only if it is ticked once a frame; two
    // ticks in one frame count that frame twice.
    void compute() override { *InputTime += Time::delta(); }
};

class AddPercent final : public Calculation<HeroAction> {
    enum class AddPercentType { Increase, Decrease };
    Setting<AddPercentType> Type{this, "Type"};
    SharedFloat Input{this, "Input"};
    SharedFloat Ratio{this, "Ratio"};
    SharedFloat Output{this, "Output"};

    // `Ratio` is a fraction. An `Input` of 80 with 0.25 gives 100 on increase and 60 on decrease.
    // The two don't undo each other, since 100 decreased by 0.25 is 75. A ratio above 1 turns a
    // decrease negative.
    void compute() override { Output = *Input * (*Type == AddPercentType::Increase ? 1 + *Ratio : 1 - *Ratio); }
};

class FloatAndIntOperator final : public Calculation<> {
    enum class Operation { Add, Subtract, Multiply, Divide };
    Setting<Operation> operation{this, "operation"};
    SharedFloat param1{this, "param1"};
    SharedInt param2{this, "param2"};
    SharedFloat storeResult{this, "storeResult"};

    void compute() override {
        switch (*operation) {
            case Operation::Add: storeResult = *param1 + *param2; break;
            case Operation::Subtract: storeResult = *param1 - *param2; break;
            case Operation::Multiply: storeResult = *param1 * *param2; break;
            // Divides as floats, so 7 by 2 gives 3.5. A `param2` of 0 raises no error and leaves
            // an infinity, or NaN for 0 by 0.
            case Operation::Divide: storeResult = *param1 / static_cast<float>(*param2); break;
        }
    }
    void onReset() override { resetFields(operation, param1, param2, storeResult); }
};

class FloatToInt final : public Calculation<> {
    enum class Operation { Floor, Ceil, Round };
    Setting<Operation> operation{this, "operation"};
    SharedFloat param1{this, "param1"};
    SharedInt result{this, "result"};

    void compute() override {
        switch (*operation) {
            // Floor and ceil differ from cutting off the fraction once the input is negative: -2.5
            // gives -3 and -2.
            case Operation::Floor: result = floorToInt(*param1); break;
            case Operation::Ceil: result = ceilToInt(*param1); break;
            case Operation::Round: result = roundToInt(*param1); break;
            // A stored operation outside the enum gives 0 and not the result of an earlier run.
            default: result = 0;
        }
    }
    void onReset() override { resetFields(operation, param1, result); }
};

class RotateVector2 final : public Calculation<> {
    // `Right` is counter-clockwise.
    enum class RotateType { Left, Right };
    Setting<RotateType> Type{this, "Type", RotateType::Right};
    SharedVector2 InputDirection{this, "InputDirection"};
    SharedFloat Angle{this, "Angle"};
    SharedVector2 OutputDirection{this, "OutputDirection"};

    void compute() override {
        // Only the sign of the angle tells the two types apart, so `Left` by 30 equals `Right` by
        // -30.
        OutputDirection = Vector2Extend::Rotate(*InputDirection, *Type == RotateType::Right ? *Angle : -*Angle);
    }
};

class Vector2ToVector3 final : public Calculation<> {
    SharedVector2 Input{this, "Input"};
    SharedVector3 Store{this, "Store"};

    void compute() override { Store = toVec3(*Input); }
};

class Vector3ToVector2 final : public Calculation<> {
    SharedVector3 Input{this, "Input"};
    SharedVector2 Store{this, "Store"};

    // The z component is lost here.
    void compute() override { Store = *Input; }
};

// In a ring around `Center` or the hero. The radius is uniform, so points lie thicker near the middle.
class GetRandomPositionInCircle final : public HeroAction {
    SharedFloat OuterRadius{this, "OuterRadius"};
    SharedFloat InnerRadius{this, "InnerRadius"};
    SharedVector2 Output{this, "Output"};
    Setting<bool> UseCenter{this, "UseCenter"};
    SharedVector2 Center{this, "Center"};

    TaskStatus tick() override {
        // The hero is needed only as the middle of the ring; with `UseCenter` the task works
        // without one.
        if (!*UseCenter && !_hero) return Failure;
        const float degrees = randomRange(0.0f, 360.0f);
        // Drawn evenly between the radii. From 1 to 3, half of the points fall within 2, although
        // that part is only 3/8 of the ring's area. Equal radii put each point on one circle.
        const float radius = randomRange(*InnerRadius, *OuterRadius);
        // A vector of the drawn length along the x axis is turned by the drawn angle, which keeps
        // its length, and is then moved to the middle.
        Output = (*UseCenter ? *Center : Vec2(positionOf(_hero))) + rotated({radius, 0}, degrees);
        return Success;
    }
};

}  // namespace

void registerArithmetic() {
    // A task missing from this list can't be used, as its class is not visible outside the file.
    registerTasks<GetOneFrameTime, AddOneFrameTime, AddPercent, FloatAndIntOperator, FloatToInt, RotateVector2,
                  Vector2ToVector3, Vector3ToVector2, GetRandomPositionInCircle>();
}

}  // namespace game::behaviors
