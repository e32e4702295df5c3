// Tasks that work on lists of units and of points.

#include "engine/anim/tween.h"
#include "skills/tasks/task_bases.h"
#include "util/list_extend.h"

namespace game::behaviors {
namespace {

// The element at `index`, or for -1 a random one; none when there is no such element.
template <class T>
std::optional<T> elementAt(const std::vector<T>& list, int index) {
    // An empty list skips this line even for -1 and falls through to the range check, so Random is
    // not asked to pick from nothing.
    if (index == -1 && !list.empty()) return ListExtend::Random(list);
    if (index < 0 || index >= std::ssize(list)) return std::nullopt;
    return list[index];
}

class GetVector2FromList final : public TreeAction {
    SharedVector2List List{this, "List"};
    SharedInt Index{this, "Index"};
    SharedVector2 OutputVector2{this, "OutputVector2"};

    TaskStatus tick() override {
        const auto element = elementAt(**List, *Index);
        if (!element) return Failure;
        OutputVector2 = *element;
        return Success;
    }
};

// Index means something else to each operation that reads it. At its default of -1, Get takes a
// random unit, Sub starts from the first, and RemoveAt fails.
enum class ListOperation { Clear, Add, Remove, RemoveAt, Get, GetCount, Distinct, Sub };

// `Targets` may be the source list itself.
template <class Unit>
class ListOperator : public TreeAction {
protected:
    explicit ListOperator(std::string_view sourceName) : Source(this, sourceName) {}

private:
    using Units = std::vector<Handle<Unit>>;

    SharedUnitList<Unit> Source;
    Setting<ListOperation> OperationType{this, "OperationType"};
    SharedInt Index{this, "Index", -1};
    SharedField<Handle<Unit>> Target{this, "Target"};
    SharedGameObject TargetGameObject{this, "TargetGameObject"};
    SharedUnitList<Unit> Targets{this, "Targets"};
    SharedInt Count{this, "Count"};

    // Passes the list itself and not a copy, so Clear, Add, Remove and RemoveAt change what other
    // users of the same list see.
    TaskStatus tick() override { return successIf(Operator(**Source)); }
    void onReset() override { resetFields(OperationType, Index, Target, TargetGameObject, Source, Targets); }
    Handle<Unit> GetTarget() const { return unitOrOn(Target, *TargetGameObject); }

    bool Operator(Units& source) {
        switch (*OperationType) {
            case ListOperation::Clear: source.clear(); break;
            // unitsOf returns a fresh vector, so Add works even when Targets is the source: [A, B]
            // with Target C becomes [A, B, C, A, B]. Units that are gone are not added.
            case ListOperation::Add: append(source, unitsOf(GetTarget(), Targets)); break;
            case ListOperation::Remove: remove(source); break;
            case ListOperation::RemoveAt: return removeAt(source);
            case ListOperation::Get: return get(source);
            case ListOperation::GetCount: Count = std::ssize(source); break;
            case ListOperation::Distinct: Source = distinct(source); break;
            case ListOperation::Sub: return sub(source);
        }
        return true;
    }

    static void append(Units& list, const Units& more) { list.insert(list.end(), more.begin(), more.end()); }

    void remove(Units& source) const {
        // Copied first, because Targets may be the source, which would otherwise change while it
        // is being compared against.
        const Units others = **Targets;
        const auto first = std::ranges::find(source, GetTarget());
        // Takes out one occurrence of the target: [A, B, A] with A becomes [B, A]. The second test
        // covers a null target, which can match the entry of a unit that is gone.
        if (first != source.end() && *first) source.erase(first);
        ListExtend::RemoveContains(source, others);
    }

    bool removeAt(Units& source) const {
        if (*Index < 0 || *Index >= std::ssize(source)) return false;
        source.erase(source.begin() + *Index);
        return true;
    }

    // value_or turns an index out of range and an entry whose unit is gone into the same null, so
    // both fail and leave Target and TargetGameObject unchanged.
    bool get(const Units& source) {
        const Handle<Unit> unit = elementAt(source, *Index).value_or(nullptr);
        if (!unit) return false;
        Target = unit;
        TargetGameObject = unit->gameObject();
        return true;
    }

    static Units distinct(const Units& source) {
        Units firsts;
        for (const auto& unit : source) ListExtend::AddUnique(firsts, unit);
        return firsts;
    }

    bool sub(const Units& source) const {
        if (*Index >= std::ssize(source)) return false;
        const auto first = source.begin() + std::max(*Index, 0);
        // The range is cut to what is left: with five units, Index 3 and Count 4, clamp gives 2,
        // and the units at 3 and 4 are appended. They are copied out first, since a vector can't
        // insert a range of its own elements.
        append(**Targets, Units(first, first + std::clamp<std::ptrdiff_t>(*Count, 0, source.end() - first)));
        return true;
    }
};

class EnemyListOperator final : public ListOperator<Enemy> {
public:
    EnemyListOperator() : ListOperator("Enemies") {}
};

class HeroListOperator final : public ListOperator<Hero> {
public:
    HeroListOperator() : ListOperator("Heros") {}
};

// Works on `Heros` two by two. An odd one out is removed from that list itself.
class HeroPairsAction : public TreeAction {
    SharedHeroList Heros{this, "Heros"};

    virtual void pairUp(const std::vector<Handle<Hero>>& heroes) = 0;
    TaskStatus tick() final {
        if (Heros->size() < 2) return Failure;
        if (Heros->size() % 2 != 0) Heros->pop_back();
        pairUp(**Heros);
        return Success;
    }
};

class SplitHeroList final : public HeroPairsAction {
    SharedHeroList OutList1{this, "OutList1"};
    SharedHeroList OutList2{this, "OutList2"};

    void pairUp(const std::vector<Handle<Hero>>& heroes) override {
        ListRef<Handle<Hero>> halves[2];
        // Even positions go to the first list and odd ones to the second: [A, B, C, D] gives [A,
        // C] and [B, D].
        for (std::size_t i = 0; i < heroes.size(); ++i) halves[i % 2]->push_back(heroes[i]);
        OutList1 = halves[0];
        OutList2 = halves[1];
    }
};

// Moves no hero. It only logs each pair, at once ("outside") and again when its turn comes ("inside").
class SwapHerosLocation final : public HeroPairsAction {
    static constexpr float kSecondsBetweenPairs = 0.1f;

    void pairUp(const std::vector<Handle<Hero>>& heroes) override {
        const std::size_t pairs = heroes.size() / 2;
        const Tween turns = sequence();
        for (std::size_t i = 0; i < pairs; ++i) {
            logInfo("外边{}", i);
            // There is no wait before the first pair, so pair 0 comes at 0 seconds, pair 1 at 0.1
            // and pair 2 at 0.2.
            if (i > 0) turns.appendInterval(kSecondsBetweenPairs);
            turns.appendCallback([pairs] { logInfo("里边{}", pairs); });
        }
    }
};

}  // namespace

void registerLists() {
    registerTasks<GetVector2FromList, EnemyListOperator, HeroListOperator, SplitHeroList, SwapHerosLocation>();
}

}  // namespace game::behaviors
