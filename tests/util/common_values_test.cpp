/*
 * Pins down the value helpers by example: number and list parsing, text formats, geometry,
 * weighted picks and list arithmetic. Most tests are tables of calls with their expected results,
 * chosen at the edges where a rule changes, such as an empty text, a value out of range or an
 * exact boundary. Two things outlast a single call: the log of errors, which is emptied when it is
 * read, and the random source, which is seeded before it is drawn from.
 */
#include "core/records/json_value.h"
#include "engine/base/date_time.h"
#include "support/engine_test.h"
#include "util/clock_text.h"
#include "util/commonfun/bearings.h"
#include "util/commonfun/callbacks.h"
#include "util/commonfun/list_sets.h"
#include "util/commonfun/list_shapes.h"
#include "util/commonfun/list_text.h"
#include "util/commonfun/motion.h"
#include "util/commonfun/named_values.h"
#include "util/commonfun/placement.h"
#include "util/commonfun/polyline.h"
#include "util/commonfun/random_picks.h"
#include "util/commonfun/segments.h"
#include "util/commonfun/text_format.h"
#include "util/commonfun/thresholds.h"
#include "util/commonfun/unicode_text.h"
#include "util/json_text.h"

namespace game::Commonfun {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using CommonValuesTest = EngineTest;

TEST_F(CommonValuesTest, UnreadableNumbersAreZeroAndLogged) {
    EXPECT_EQ(ConvertInt(""), 0);
    EXPECT_EQ(ConvertInt(" -12 "), -12);
    EXPECT_EQ(ConvertInt2(3.0f), 3);
    EXPECT_EQ(ConvertUint("4294967295"), 4294967295u);
    // This text gives 0 without an entry in the log, as does the empty text above: the check below
    // finds no errors.
    EXPECT_EQ(ConvertLong("junk"), 0);
    EXPECT_EQ(Convertfloat2("1,234.5"), 1234.5f);
    EXPECT_THAT(SplitFromList("3::5:", ":"), ElementsAre(3, 5));
    EXPECT_THAT(takeErrors(), IsEmpty());

    // Two of these fields can't be read, "30|" and a number too large for 32 bits. With the three
    // calls on the next line that makes the five errors expected.
    EXPECT_THAT(SplitFromList("2:30|:99999999999", ":"), ElementsAre(2, 0, 0));
    EXPECT_EQ(ConvertUint("-1") + Convertfloat("") + Convertfloat2(true), 0);
    EXPECT_THAT(takeErrors(), testing::AllOf(testing::SizeIs(5), testing::Contains(HasSubstr("string = 30|"))));
}

TEST_F(CommonValuesTest, ListsSplitAtSeparatorsQuotesAndTags) {
    // Quotes keep a comma inside a field and are then dropped, but a lone "a" without a comma
    // keeps them. A quote that is never closed runs to the end of the line, and a trailing comma
    // adds an empty field.
    const std::pair<const char*, TextList> lines[] = {
        {"", {""}},
        {"a,,b,", {"a", "", "b", ""}},
        {R"(a,"b,c",d)", {"a", "b,c", "d"}},
        {R"(a,"万,c")", {"a", "万,c"}},
        {R"("a")", {R"("a")"}},
        {R"("a,b")", {"a,b"}},
        {R"("a,b",)", {"a,b", ""}},
        {R"(x,"never closed,y)", {"x", "never closed,y"}},
    };
    for (const auto& [line, fields] : lines) EXPECT_EQ(ResolveCSV(line), fields) << line;

    EXPECT_THAT(SplitFromStringList("", "|"), IsEmpty());
    EXPECT_THAT(SplitArrayFromStringList("m=1_5::m=4_", {"::", "_"}), ElementsAre("m=1", "5", "m=4", ""));
    std::string rest;
    // Collecting stops at the first empty pair of tags, and the rest begins with that pair. The
    // text between the earlier tags is dropped.
    EXPECT_THAT(ResolveStringToListRef("a【金】b【木】【】c", rest, "【", "】"), ElementsAre("金", "木"));
    EXPECT_EQ(rest, "【】c");
    // The character in the middle takes several bytes but counts as one flag, which is false as it
    // isn't "1".
    EXPECT_EQ(BoolListToString(StringToBoolList("1万1")), "101");
    EXPECT_EQ(ListFloatToString(SplitFromFloatList("0.1||3", "|")), "0.1_3");
}

TEST_F(CommonValuesTest, MapsAreReadFromTheirThreeNotations) {
    const TextMap map{{"a", "1"}, {"b", "x = y"}};
    EXPECT_EQ(DictionaryToString(map), "{{a = 1},{b = x = y}}");
    // The value "x = y" holds the separator itself, so an entry has to be cut at its first one.
    // The carriage return at the end is ignored.
    EXPECT_EQ(StringToDictionary(DictionaryToString(map) + "\r"), map);
    EXPECT_THAT(StringToDictionary(DictionaryToString({})), IsEmpty());
    // An entry without a key or without an equals sign is left out. The later "a" replaces the
    // value but keeps the first place.
    EXPECT_THAT(ArrayToDictionary({"a = 1", "=2", "b=3", "c", "a=4"}), ElementsAre(Pair("a", 4), Pair("b", 3)));

    // The text is cut off before its closing brace and is read nonetheless. Nested lists are
    // skipped, and text values keep their quotes.
    EXPECT_THAT(JsonStringToDictionary(R"({"a":1,"list":[1,[2,3]],"b":"x",)"),
                ElementsAre(Pair("a", "1"), Pair("b", "\"x\"")));
    EXPECT_THAT(StringApBrackets2("{{a{b}},{c}}{d}"), ElementsAre("a{b}", "c"));
    EXPECT_EQ(ResolveJson(R"({"a":1,"b":2})").m_value.at("a"), "1");
}

struct Dial {
    int turns = 0;
    bool locked = false;
    std::string name;
    Vec2 place{1, 2};

    // Hands each field to the visitor by name and by reference, which is how ReSolveValue() can
    // write to it.
    void properties(auto& f) {
        f("turns", turns);
        f("locked", locked);
        f("name", name);
        f("place", place);
    }
};

TEST_F(CommonValuesTest, PropertiesAreFilledByName) {
    Dial dial;
    // "place" keeps its old value, as a vector is not filled from this text, and the unknown name
    // "other" is ignored.
    ReSolveValue(dial, {{"turns", "3"}, {"locked", "1"}, {"name", "left"}, {"place", "0"}, {"other", "x"}});
    EXPECT_EQ(std::tie(dial.turns, dial.locked, dial.name, dial.place), std::tuple(3, true, "left", Vec2(1, 2)));
}

TEST_F(CommonValuesTest, ValuesAndTimesAsText) {
    // 90061 seconds are one day, one hour, one minute and one second. IntChooseTime2() still
    // writes a full day as 24:00:00 but drops it one second later, giving 00:01. The two dates are
    // eight hours ahead of UTC, so 16 hours after the epoch is already the second of January.
    const std::pair<std::string, const char*> cases[] = {
        {IntChooseTime2(-1), "00:00"},
        {IntChooseTime2(3599), "59:59"},
        {IntChooseTime2(86'400), "24:00:00"},
        {IntChooseTime2(86'401), "00:01"},
        {IntChooseTime(59), "00:00:59"},
        {IntChooseTime3(90'061), "1D 01:01:01"},
        {IntChooseTime4(90'061), "25:01:01"},
        {GetTime(16 * 3600), "[b]01-02 00:00"},
        {GetTime3(5), "1970-01-01 08:00:05"},
        {ConvertColorToString(ConvertStringToColor("[FF000a]")), "[ff000a]"},
        {ConvertColorToString(ConvertStringToColor("#FF000a")), "[ffffff]"},
        {FormatString("金木水", 2) + FormatString(7, 3), "金木7  "},
        {FormatSizeMB(1'572'864), "1.50MB"},
        {PercentDes(2'000'000'000, 2'100'000'000), "95%"},
        {Static_字段不长度("1f"), "0000001f"},
        {Static_格式化长度为8的数字("efcdab89"), "89abcdef"},
        {StringMD5("abc"), "900150983cd24fb0d6963f7d28e17f72"},
        {Static_Unicode2String(R"(\u4E07\ud83d\ude00\u12g4\u1)"), R"(万😀\u12g4\u1)"},
        {ChineseStringUtility::ToTraditional("关卡a😀龙"), "關卡a😀龍"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    // 2500 milliseconds are cut to 2 seconds, and the hour of offset adds 3600.
    wallClock().simulate(DateTime::fromUnixMilliseconds(2500), TimeSpan::fromHours(1));
    EXPECT_EQ(GetTimeStamp(), 3602);
    // Past 2038, when the seconds outgrow 32 bits, and up to the calendar's end.
    for (const DateTime utc : {DateTime(2038, 1, 19, 3, 14, 8), DateTime(9999, 12, 31, 22)}) {
        wallClock().simulate(utc, TimeSpan::fromHours(1));
        EXPECT_EQ(GetTimeStamp(), utc.unixSeconds() + 3600);
    }
}

TEST_F(CommonValuesTest, SegmentsCrossOrTouch) {
    const struct {
        Vec2 c, d;
        bool meets, crosses;
    } cases[] = {
        {{-1, 1}, {1, -1}, true, true},      {{1, 1}, {3, 0}, true, false}, {{2, 3}, {3, 2}, false, false},
        {{-1, 0}, {1, 2}, false, false},  // parallel, with the origin in both boxes
        {{0.3f, -5}, {0.3f, 5}, true, true},
    };
    const Vec2 a(-1, -1), b(1, 1);
    for (const auto& each : cases) {
        EXPECT_EQ(IsCrossingLine(a, b, each.c, each.d), each.meets) << each.c.x;
        EXPECT_EQ(TryGetIntersectPoint(toVec3(a), toVec3(b), toVec3(each.c), toVec3(each.d)), each.crosses) << each.c.x;
    }
    // Seen from above the lines cross at the origin, but there the first is at height 0.5 and the
    // second at 0.
    EXPECT_FALSE(TryGetIntersectPoint({-1, -1, -1}, {1, 1, 2}, {-1, 1, 0}, {1, -1, 0}));
    EXPECT_EQ(pointToLine({0, 0}, {10, 0}, {4, 3}), 3);
    // The foot of the perpendicular would lie beyond the end, so the distance is taken to the end
    // point: 4 across and 3 up give 5.
    EXPECT_EQ(pointToLine({0, 0}, {10, 0}, {14, 3}), 5);
    EXPECT_EQ(pointToLine({0, 0}, {10, 0}, {-3, 4}), 5);
}

TEST_F(CommonValuesTest, PathsMotionAndAngles) {
    const Polyline path{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    // The first leg uses up 10 of the 15, which leaves 5 on the second.
    EXPECT_EQ(GetVector3ByDis(path, 15), Vec3(10, 5, 0));
    EXPECT_EQ(GetVector3ByDis(path, 30), path.back());
    EXPECT_EQ(GetVector3ByPercent(path, 0.25f), Vec3(5, 0, 0));
    // A share above 1 gives the zero vector, unlike a distance that is too long, which gives the
    // last point.
    EXPECT_EQ(GetVector3ByPercent(path, 1.5f), Vec3(0));
    EXPECT_FLOAT_EQ(GetProgress(path, {2, 0, 0}), 0.1f);
    EXPECT_EQ(GetPointByProgress(path, 0.51f), 2);
    EXPECT_THAT(GetRangeVector3(path, 0.6f, 0.4f), ElementsAre(path[0], path[1]));
    EXPECT_EQ(GetProgress({path[1]}, Vec3(0)), 0);
    // Halfway the curve is at 0.5 * (10, 0) + 0.25 * (10, 10) = (7.5, 2.5). The starting point is
    // not part of the result.
    EXPECT_THAT(Bezier2Path(path[0], path[1], path[2], 2), ElementsAre(Vec3(7.5f, 2.5f, 0), path[2]));

    // The speed starts at 1, gains 2 each second and stops at 5. One second covers 1 + 1 = 2. The
    // limit is reached after 2 seconds and 6 units, and a third second at 5 makes 11.
    for (const auto& [distance, time] : {std::pair{2.0f, 1.0f}, {11.0f, 3.0f}}) {
        EXPECT_FLOAT_EQ(GetTimeByDisSpeed2(distance, 1, 2, 5), time);
        EXPECT_FLOAT_EQ(DistanceBySpeedAccTime(time, 1, 2, 5), distance);
    }
    // Straight up is 360 and not 0.
    EXPECT_EQ(XYToAngle({0, 1}), 360);
    EXPECT_FLOAT_EQ(XYToAngle(AngleForceToXY(270, 2)), 270);
    EXPECT_EQ(DiffValue(350, 10), -20);
    EXPECT_THAT((std::array{ChangeIndex(0), ChangeIndex(1), ChangeIndex(2), ChangeIndex(3)}), ElementsAre(0, 1, -1, 2));
}

TEST_F(CommonValuesTest, PicksFollowTheirWeights) {
    injectRandomSeed(1);
    std::map<int, int> keys, indices;
    for (int draw = 0; draw < 4000; ++draw) {
        // Weights of zero or less are never drawn. The remaining 1 and 3 share the 4000 draws as
        // 1000 to 3000.
        ++keys[RandomKeyByWeight({{7, 0}, {8, 1}, {9, -5}, {10, 3}})];
        // These numbers are running totals and not single weights: index 1 adds nothing to the 1
        // before it and never comes up, while index 2 covers the 3 up to 4.
        ++indices[RandomIndexByWeight({1, 1, 4})];
        const float distance = glm::length(Vec2(RandonCircularXY(Vec3(0), 2, 0.25f)));
        ASSERT_NEAR(distance, 1.5f, 0.501f);
    }
    // The spread of such a count is about 27, so a margin of 120 is more than four times that.
    const auto about = [](int count) { return testing::AllOf(testing::Gt(count - 120), testing::Lt(count + 120)); };
    EXPECT_THAT(keys, ElementsAre(Pair(8, about(1000)), Pair(10, about(3000))));
    EXPECT_THAT(indices, ElementsAre(Pair(0, about(1000)), Pair(2, about(3000))));
    EXPECT_THROW(RandomKeyByWeight({{7, 0}}), Error);
    EXPECT_THROW(RandomDicValue(IntMap()), Error);
    EXPECT_THAT(RandomListByList<int>({1, 2, 3, 4, 5}, 5), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(RandomDisturbList<int>({1, 2, 2}), testing::UnorderedElementsAre(1, 2, 2));
}

TEST_F(CommonValuesTest, ListsAreSharedOutStretchedAndMeasured) {
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {Average(10, 3), {4, 3, 3}},
        {Average(-10, 3), {-4, -3, -3}},
        {Average(5, 0), {}},
        {ChangeList({2, 5, 6}, 9), {2, 2, 2, 5, 5, 5, 6, 6, 6}},
        {ChangeList2({{10, 4}, {20, 5}}, 4), {6, 15, 15, 15}},
        {ChangeList3({{10, 4}}, {{4, 100}, {5, 1}, {10, 2}}, 2), {9, 6}},
        {SplitListInt({1, 2, 3, 4, 5}, 2)[1], {2, 4}},
        {{IsProgressDistribute(-0.1f, 3), IsProgressDistribute(0.5f, 3), IsProgressDistribute(7, 3)}, {-1, 1, 2}},
        {{GetIndexByList({10, 20}, 9), GetIndexByList({10, 20}, 10), GetIndexByList({10, 20}, 99)}, {-1, 0, 1}},
    };
    for (const auto& [list, expected] : cases) EXPECT_EQ(list, expected);
    // 30 lies a quarter of the way from 20 to 60, so it is at 1.25 of 2 steps, or 0.625. Below the
    // first threshold the first step is extended backwards: -0.5 of 2 steps is -0.25.
    EXPECT_THAT((std::array{GetProgressByList({10, 20, 60}, 30), GetProgressByList({10, 20, 60}, 5)}),
                ElementsAre(FloatEq(0.625f), FloatEq(-0.25f)));
    EXPECT_TRUE(IsProgressDifferentInc(0.4f, 0.6f, 3));
    EXPECT_FALSE(IsProgressDifferentInc(0.6f, 0.4f, 3));
    EXPECT_THROW(GetElementByList({"a"}, 0), Error);
}

TEST_F(CommonValuesTest, SetsTakeNothingTwiceAndNothingDead) {
    TextList flags;
    EXPECT_FALSE(IsSetListFlag("a", flags));
    EXPECT_TRUE(IsSetListFlag("a", flags));

    const Handle<GameObject> kept = GameObject::create("Kept"), lost = GameObject::create("Lost");
    // The handle itself remains but now refers to a dead object, which the list functions below
    // must leave out.
    lost->destroyNow();
    std::vector<Handle<GameObject>> objects;
    MergeList<GameObject>({kept, lost, kept}, objects);
    EXPECT_THAT(objects, ElementsAre(kept));
    EXPECT_EQ(RemoveListTiem<GameObject>({lost, kept}, nullptr), objects);
    EXPECT_TRUE(IsContainsListList2<int>({1, 2}, {2}) && IsContainsListList<int>({1}, {2, 1}));
    EXPECT_FALSE(IsContainsListList2<int>({2}, {1, 2}) || IsTargetNotNull(kept, lost));

    OrderedMap<int, std::vector<int>> lists;
    AddDicList(1, 5, lists);
    AddDicList(1, 5, lists);
    // One removal empties the list, so the second 5 was never added. The key stays with an empty
    // list, and removing from the unknown key 2 does not create it.
    RemoveDicList(1, 5, lists);
    RemoveDicList(2, 5, lists);
    EXPECT_THAT(lists, ElementsAre(Pair(1, IsEmpty())));

    int calls = 0;
    const Action<> count = [&] { ++calls; };
    CombinedAction combined;
    // The repeated name is refused, which leaves two entries. The first round calls both; one is
    // then removed, and the second round makes the third call.
    for (const char* name : {"count", "count", "again"}) AddAction({name, count}, name, combined);
    combined();
    RemoveAction(count, combined);
    combined();
    EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace game::Commonfun
