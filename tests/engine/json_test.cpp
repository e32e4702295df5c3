/*
 * Checks that records turn into JSON text and back. A record names its members in one templated
 * function that serves both directions, so the tests compare the stored text as well as the values
 * read from it. A plain read stops at the first fault with an error that tells its place, while a
 * salvaging read drops or renews single entries and collects the faults in a list.
 */
#include "engine/base/json.h"

#include <gmock/gmock.h>

#include "engine/base/ordered_map.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Season { Spring, Autumn };

// Has to stay an aggregate with the count first, since a test builds it through make_shared from a
// count and a version. The default of -1 shows up wherever the text has no version.
struct Holding {
    Decimal count;
    float version = -1;

    // The order of these calls is the order of the members in the written text.
    void fields(auto& f) {
        f("count", count);
        f("version", version);
    }
};

struct Barn {
    std::string name;
    Season season = Season::Spring;
    std::optional<std::int64_t> until;
    OrderedMap<int, std::shared_ptr<Holding>> holdings;
    OrderedMap<Season, std::vector<bool>> open;

    void fields(auto& f) {
        f("name", name);
        f("season", season);
        f("until", until);
        f("holdings", holdings);
        f("open", open);
    }
};

TEST(Json, ARecordRoundTripsInItsStoredForm) {
    // An enum is stored as a number when it is a value, but by its name when it is a map key. Map
    // entries keep the order in which they were put in, so 9 comes before 2, and an empty pointer
    // or optional becomes null.
    const Barn barn{.name = "天 \"a\"\n\x01",
                    .season = Season::Autumn,
                    .holdings = {{9, std::make_shared<Holding>(150, 1.1f)}, {2, nullptr}},
                    .open = {{Season::Autumn, {true, false}}, {Season::Spring, {}}}};
    const std::string text = R"({"name":"天 \"a\"\n\u0001","season":1,"until":null,)"
                             R"("holdings":{"9":{"count":150.0,"version":1.1},"2":null},)"
                             R"("open":{"Autumn":[true,false],"Spring":[]}})";
    EXPECT_EQ(toJsonText(barn), text);

    const auto read = fromJsonText<Barn>(text);
    EXPECT_EQ(toJsonText(read), text);
    // The whole count was written as 150.0, yet reading it brings no trailing zero along.
    EXPECT_EQ(read.holdings.at(9)->count.toString(), "150");
    EXPECT_EQ(read.holdings.at(9)->version, 1.1f);
}

TEST(Json, MissingMembersKeepTheirDefaultsAndNumbersAllTheirDigits) {
    // This count has 29 significant digits, far more than a double can hold, so it must reach the
    // decimal without passing through one.
    const auto holding = fromJsonText<Holding>(R"({"count":79228162514264337593543950.335,"unknown":1})");
    EXPECT_EQ(holding.count.toString(), "79228162514264337593543950.335");
    EXPECT_EQ(holding.version, -1);
    EXPECT_TRUE(std::isinf(fromJsonText<float>(toJsonText(INFINITY))));
}

TEST(Json, BadInputIsAnErrorThatSaysWhere) {
    // Each text goes with a piece of the message it must cause. The long run of brackets has to
    // meet a limit on nesting before it can use up the stack, and 3000000000 is too large for the
    // enum's int.
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"name\":}", "line 2"},
        {"{} x", "malformed"},
        {"", "malformed"},
        {std::string(100'000, '['), "nested"},
        {"[]", "object"},
        {R"({"holdings":{"9":{"count":[]}}})", "holdings: count:"},
        {R"({"holdings":{"nine":null}})", "nine"},
        {R"({"season":3000000000})", "out of range"},
        {R"({"until":1.5})", "whole number"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { fromJsonText<Barn>(text); }, ThrowsMessage<Error>(HasSubstr(complaint)));
    }
}

// A salvaging read leaves out, or renews, only the entries that can't be read, and says where each one was.
TEST(Json, ASalvagedReadCostsOnlyTheEntriesThatCannotBeRead) {
    const struct {
        std::string_view text;
        std::string_view fault;
    } cases[] = {
        {R"({"holdings":{"9":{"count":"lots"},"2":{"count":1}}})", "holdings: 9: count: "},
        {R"({"holdings":{"nine":{"count":2},"2":{"count":1}}})", "holdings: nine: "},
        {R"({"open":{"Autumn":[true,7,false],"Summer":[]}})", "open: Autumn: 1: "},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        Barn barn;
        std::vector<std::string> faults;
        salvageJson(Json::parse(text), barn, faults);
        ASSERT_FALSE(faults.empty());
        EXPECT_THAT(faults.front(), testing::StartsWith(fault));
        // Only the last case fills this map. Its unreadable item 7 becomes false in its place, so
        // the items behind it keep their positions, and the unknown Summer is dropped, which makes
        // two faults.
        if (barn.open.empty()) {
            EXPECT_EQ(toJsonText(barn.holdings), R"({"2":{"count":1.0,"version":-1.0}})");
        } else {
            EXPECT_EQ(toJsonText(barn.open), R"({"Autumn":[true,false,false]})");
            EXPECT_EQ(faults.size(), 2u);
        }
    }

    // Stricter than a plain read, a text is a text. A fault outside every list and map costs the whole value.
    Barn barn;
    std::vector<std::string> faults;
    EXPECT_THAT([&] { salvageJson(Json::parse(R"({"name":7})"), barn, faults); },
                ThrowsMessage<Error>(HasSubstr("name: expected a text")));
    EXPECT_EQ(fromJsonText<Barn>(R"({"name":7})").name, "7");
}

}  // namespace
}  // namespace engine
