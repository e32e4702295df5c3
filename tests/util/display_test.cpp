/*
 * Checks how countdowns, amounts and small numbers are turned into text, and how time stamps are
 * rounded and moved to the next day. The first two tests are tables whose rows hold an input and
 * the texts expected from it. Words and units come from shared state, the string table and the
 * selected language, so a test sets these before it calls the tools.
 */
#include "core/language_manager.h"
#include "data/db.h"
#include "support/engine_test.h"
#include "util/number_tools.h"
#include "util/time_tools.h"

namespace game {
namespace {

using testing::ElementsAre;
using DisplayTest = EngineTest;

TEST_F(DisplayTest, CountdownsShowAsAClockOrInWords) {
    const auto words = std::make_shared<StringTable>();
    words->entries = {{"days", "d"}, {"hours", "h"}, {"minutes", "m"}, {"seconds", "s"}};
    LanguageManager::Instance().stringTable = words;

    const struct {
        int seconds;
        bool hasDay;
        const char* clock;
        const char* twoUnits;
        const char* allUnits;
    } cases[] = {
        {-5, true, "00:00", "", ""},
        {90, false, "01:30", "1m30s", "1m30s"},
        {3600, false, "01:00:00", "1h", "1h"},
        {3725, true, "01:02:05", "1h2m", "1h2m5s"},
        {86'459, true, "1d00:00:59", "1d", "1d59s"},
        {90'061, true, "1d01:01:01", "1d1h", "1d1h1m1s"},
        {360'180, false, "100:03:00", "100h3m", "100h3m"},
    };
    // 86459 is one day and 59 seconds: the clock pads the zero hours and minutes, the text of all
    // units skips them, and the two-unit text stops at days and hours, which leaves 1d.
    for (const auto& each : cases) {
        EXPECT_EQ(Tools::StrTime2(each.seconds, each.hasDay), each.clock);
        EXPECT_EQ(Tools::StrTime4(each.seconds, each.hasDay), each.twoUnits);
        EXPECT_EQ(Tools::StrTime(each.seconds, each.hasDay), each.allUnits);
    }
    EXPECT_EQ(Tools::StrTime2(3725, false, false), "01:02");
}

TEST_F(DisplayTest, AmountsTakeTheUnitsOfTheLanguage) {
    const std::tuple<Decimal, const char*, const char*> cases[] = {
        {9999, "9999", "9999"},          {4.50_dec, "4.5", "4.5"},     {-50'000, "-50000", "-50000"},
        {10'000, "10K", "1万"},          {12'500, "13K", "1万"},       {9'999'999, "10000K", "1000万"},
        {99'999'999, "100M", "10000万"}, {100'000'000, "100M", "1亿"}, {123'000'000'000'000'000, "123AA", "123000兆"}};
    // The unit follows the amount before rounding, so 9999999 is still counted in thousands and
    // shows as 10000K.
    for (const auto& [amount, english, chinese] : cases) {
        DB::setSelectLanguage("en");
        EXPECT_EQ(Tools::NumUnit(amount), english);
        DB::setSelectLanguage("zh-CN");
        EXPECT_EQ(Tools::NumUnit(amount), chinese);
    }
    EXPECT_THAT(Tools::NumUnitArr(9999.6_dec), ElementsAre("10000", ""));
    // The loop left Chinese selected. 2.5 is a tie and rounds away from zero, to 3.
    EXPECT_THAT(Tools::NumUnitArr(25'000), ElementsAre("3", "万"));
}

TEST_F(DisplayTest, SmallNumberTexts) {
    EXPECT_EQ(Tools::ChangeToDecimal("1.00005"), 1);
    EXPECT_EQ(Tools::ChangeToDecimal("1.5E2"), 150);
    EXPECT_EQ(Tools::numChange(2, 10, 9), 2);
    EXPECT_EQ(Tools::numChange(2, 10, 30), 10);
    EXPECT_EQ(Tools::newCompareStr(5, 5), "5");
    EXPECT_EQ(Tools::newCompareStr(4, 5), "<color=#FF0000>4</color>");
    EXPECT_EQ(Tools::newCompareStr(5, 5, {{"00FF00", "888888"}}), "<color=#00FF00>5</color>");
    EXPECT_EQ(Tools::useSpriteStr("x10"), "x<sprite=1><sprite=0>");
}

TEST_F(DisplayTest, StampsRoundToEvenAndTomorrowIsAlwaysTheNextDay) {
    EXPECT_EQ(Tools::GetTimeStamp(DateTime::fromUnixMilliseconds(1500)), 2);
    EXPECT_EQ(Tools::GetTimeStamp(DateTime::fromUnixMilliseconds(2500)), 2);
    EXPECT_EQ(Tools::GetTimeStamp(DateTime::fromUnixMilliseconds(2500), false), 2500);

    const std::int64_t midnight = DateTime(2024, 3, 11).unixSeconds();
    EXPECT_EQ(Tools::calTomorrow(midnight - 1), midnight);
    EXPECT_EQ(Tools::calTomorrow(midnight), midnight + 86'400);
    // The hour is counted on the next day: from 02:00 on the 10th it gives 05:00 on the 11th,
    // though 05:00 on the 10th is still ahead.
    EXPECT_EQ(Tools::calTomorrow(DateTime(2024, 3, 10, 2), 5), midnight + 5 * 3600);

    // It is already the 10th where the device is.
    wallClock().simulate(DateTime(2024, 3, 9, 20), TimeSpan::fromHours(8));
    DB::Init();
    // 20:00 on the 9th plus eight hours is 04:00 on the 10th, so the stored stamp is the 11th's
    // midnight.
    Tools::tomorrowTime("shop");
    EXPECT_EQ(DB::User().TouchTime["shop"], midnight);
}

}  // namespace
}  // namespace game
