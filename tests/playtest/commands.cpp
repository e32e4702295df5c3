/*
 * Carries out one line of a play script. The first word picks a function from a table, and that
 * function takes the remaining words from the front and acts on the running game. Some commands
 * work the pointer through a Player, some change the game's or the save's state directly, and
 * others compare what is shown or held with what the script expects and fail on a difference. What
 * must outlast a command, such as the first census or the count of sounds, lives in the
 * Playthrough. A word that a command leaves untaken is an error too, so each has to take all that
 * it understands.
 */
#include "playtest/commands.h"

#include <malloc.h>
#include <unistd.h>
#include <algorithm>
#include <fstream>
#include <iostream>

#include "battle/game_controller.h"
#include "desktop/game_host.h"
#include "engine/assets/assets.h"
#include "engine/base/parse.h"
#include "engine/render/screen.h"
#include "engine/render/screenshot.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/text/text_layout.h"
#include "engine/ui/label.h"
#include "playtest/bot.h"
#include "playtest/monkey.h"
#include "playtest/report.h"
#include "playtest/save_commands.h"

namespace playtest {

using namespace engine;

namespace {

// The words after the command's name, taken from the front.
class Arguments {
public:
    // Keeps a reference, not a copy, so the words must outlive this object.
    explicit Arguments(const Words& words) : words_(words) {}

    bool empty() const { return next_ == words_.size(); }

    // The result refers into the script's words and stays good while later ones are taken. Running
    // out of words fails the command, so an optional argument is asked for only after `empty`.
    const std::string& word() {
        if (empty()) fail("{} needs more arguments", words_.front());
        return words_[next_++];
    }

    // Takes all that is left, at least one word, and joins it with single spaces: after the name,
    // `expect Title Round 3` wants "Round 3". Nothing can follow such an argument.
    std::string rest() {
        std::string text = word();
        while (!empty()) text += " " + word();
        return text;
    }

    double number() { return parseDouble(word()); }
    // The fallback stands in for a missing word only; a word that is there is taken as the number.
    double numberOr(double fallback) { return empty() ? fallback : number(); }

    // A name, or "X Y" in a screenshot's pixels.
    Vec2 point(Player player) {
        const std::string& first = word();
        // A coordinate needs a second word after it, so a last word is taken for a name even if it
        // is a number. Scripts count Y from the top and the engine from the bottom: on a screen
        // 1920 high, `540 300` becomes {540, 1620}.
        const std::optional<float> x = empty() ? std::nullopt : tryParseFloat(first);
        if (x) return {*x, screen().size().y - parseFloat(word())};
        const Vec2 point = player.aim(first);
        const Handle<GameObject> object = find(first);
        // The note doesn't fail the command; the point is returned all the same, and whatever lies
        // on top is what the pointer meets there.
        if (const Handle<GameObject> cover = object ? coverOf(*object) : nullptr) {
            std::cout << "note: " << first << " lies under " << cover->path() << '\n';
        }
        return point;
    }

    // As `point`, or "by DX DY" from another.
    Vec2 pointFrom(Vec2 origin, Player player) {
        // Only peeks at the next word, so that `point` can still take it when it isn't "by". With
        // no word left, `point` is what reports the missing argument.
        if (empty() || words_[next_] != "by") return point(player);
        ++next_;
        // DX is read in a statement of its own because C++ doesn't fix the order in which a call's
        // arguments are evaluated. DY counts downwards like a screenshot's: `by 50 200` from {500,
        // 1000} leads to {550, 800}.
        const float right = parseFloat(word());
        return origin + Vec2(right, -parseFloat(word()));
    }

private:
    const Words& words_;
    // Starts behind the command's own name, which is word 0.
    std::size_t next_ = 1;
};

void until(Playthrough& play, Arguments& args) {
    // The name is taken before the call, here and in the commands below: within one call, the
    // optional number might be read first and swallow it.
    const std::string& name = args.word();
    play.player().until(name, args.numberOr(Player::kPatience));
}

void gone(Playthrough& play, Arguments& args) {
    const std::string& name = args.word();
    play.player().gone(name, args.numberOr(Player::kPatience));
}

void drag(Playthrough& play, Arguments& args) {
    // The start has to be known first, since "by" counts from it. Both ends are worked out before
    // the drag begins, so the drag itself can't shift its own target.
    const Vec2 from = args.point(play.player());
    const Vec2 to = args.pointFrom(from, play.player());
    play.player().drag(from, to, args.numberOr(0.3));
}

void wheel(Playthrough& play, Arguments& args) {
    const Vec2 point = args.point(play.player());
    play.player().wheel(point, parseFloat(args.word()));
}

void key(Playthrough& play, Arguments& args) {
    Key key{};
    fromText(args.word(), key);
    play.player().key(key);
}

// Counters roll and screens spring open, so the text has a moment to get there.
void expect(Playthrough& play, Arguments& args) {
    constexpr double kGraceSeconds = 3;
    const std::string& name = args.word();
    const std::string wanted = args.rest();
    play.player().until(name);
    std::optional<std::string> text;
    const auto reads = [&] {
        // Looked up again on each try, because the object may go or be replaced during the wait. A
        // missing object or label gives no text, which equals no wanted string, not even an empty
        // one.
        const Handle<GameObject> object = find(name);
        text = object ? textOf(*object) : std::nullopt;
        return text == wanted;
    };
    // After a time-out `text` still holds the last reading, which the messages below tell apart:
    // none at all, or the wrong one.
    if (play.player().waitFor(reads, kGraceSeconds)) return;
    if (!text) fail("{} has no label", name);
    fail("{} reads \"{}\", not \"{}\"", name, *text, wanted);
}

void fits(Playthrough& play, Arguments&) {
    play.player().frames(1);
    // Gathers every overflowing label before failing, so that one run names them all.
    std::string culprits;
    for (const Handle<GameObject>& object : visibleObjects()) {
        const Handle<Label> label = object->get<Label>();
        if (label && label->overflows()) culprits += fmt::format("\n  {} \"{}\"", object->path(), label->text());
    }
    if (!culprits.empty()) fail("text sticks out of its box:{}", culprits);
}

// A notice may lie over a screen without taking its taps, so only the rectangles can tell what it hides.
void apart(Playthrough& play, Arguments& args) {
    // Waits until the object is there, then measures it. An object can be found and still have no
    // visible rectangle, and that fails here instead of passing as no overlap.
    const auto sighted = [&play](const std::string& name) {
        play.player().until(name);
        const std::optional<Rect> rect = visibleRect(*find(name));
        if (!rect) fail("{} is not on a screen", name);
        return *rect;
    };
    const auto shown = [](const Rect& rect) {
        // Written as a script would give it: the left edge, then the top edge counted from the
        // top. On a screen 1920 high, a rectangle whose upper edge is at 1800 shows as 120.
        return fmt::format("{:.0f},{:.0f} {:.0f}x{:.0f}", rect.x, screen().size().y - rect.max().y, rect.width,
                           rect.height);
    };
    const std::string& name = args.word();
    // With nothing to compare, the loop would pass without having checked anything.
    if (args.empty()) fail("apart needs something to keep {} apart from", name);
    play.player().frames(1);
    const Rect over = sighted(name);
    while (!args.empty()) {
        const std::string& other = args.word();
        const Rect under = sighted(other);
        if (over.overlaps(under)) fail("{} ({}) lies over {} ({})", name, shown(over), other, shown(under));
    }
}

// Sizes are in the design's pixels, whatever the screen.
void small(Playthrough& play, Arguments&) {
    // Findings are only printed; this command doesn't fail on them.
    constexpr float kLeastText = 28;
    constexpr float kLeastTarget = 96;
    play.player().frames(1);
    // The screen pixels that one design pixel takes, by the tighter of the two sides: a screen of
    // 720 by 1600 gives the smaller of 0.67 and 0.83, so 0.67.
    const float pixel = std::min(screen().size().x / 1080.f, screen().size().y / 1920.f);
    // Turns a length in the object's own units into design pixels. A box 100 units high that
    // covers 50 screen pixels, at 0.5 screen pixels to a design pixel, has a scale of 1.
    const auto scaleOf = [pixel](const RectTransform& rect) {
        return rect.screenRect().height / rect.size().y / pixel;
    };
    for (const Handle<GameObject>& object : visibleObjects()) {
        const Handle<Label> label = object->get<Label>();
        if (!label || label->text().empty()) continue;
        // The text is laid out again in its label's box, because the size that counts is the one
        // the layout arrives at, not the one the style names.
        TextBlock text;
        text.setStyle(label->style());
        text.setText(label->text());
        const float size = text.layout(label->rectTransform().size()).fontSize * scaleOf(label->rectTransform());
        // Rounded before the comparison, so that 27.6 passes as 28 while 27.4 is printed.
        if (std::round(size) < kLeastText) fmt::print("text of {:.0f} px: {}\n", size, object->path());
    }
    for (const Handle<GameObject>& object : tappableObjects()) {
        const Handle<Graphic> graphic = object->get<Graphic>();
        if (!graphic) continue;
        const RectTransform& rect = graphic->rectTransform();
        // The margins that the graphic sets for hits are applied first, so this is the area that
        // takes taps and not the drawn one. The shorter side decides: a target of 300 by 80 counts
        // as 80 and is printed.
        const Rect target = graphic->hitMargins.inside(rect.rect());
        const float side = std::min(target.width, target.height) * scaleOf(rect);
        if (std::round(side) < kLeastTarget) fmt::print("target of {:.0f} px: {}\n", side, object->path());
    }
}

void tree(Playthrough& play, Arguments& args) {
    Player player = play.player();
    printTree(std::cout, args.empty() ? nullptr : player.until(args.word()).get());
}

void shot(Playthrough& play, Arguments& args) {
    play.player().frames(1);
    saveScreenshot(args.word());
}

// The effort is a template argument so that each variant is a plain function that fits the command
// table.
template <Bot::Effort effort>
void bot(Playthrough& play, Arguments& args) {
    Bot player(play.player(), effort);
    const std::string& goal = args.word();
    if (goal == "until") return player.playUntil(std::string_view(args.word()));
    if (goal == "clear") return player.playUntil([] { return !find("UIRouge") && !find("GameRougeText"); });
    if (goal == "for") return player.playFor(args.number());
    if (goal == "home") return player.playHome();
    // Any word but the four above has to be a number of battles: `bot 3` plays three.
    player.playBattles(parseInt(goal));
}

// Relaunches include those after the game itself asked to quit, which add nothing to the seconds
// away. Chosen absences and chosen relaunches both add to them.
struct MonkeyTally {
    int actions = 0;
    int absences = 0;
    int relaunches = 0;
    double secondsAway = 0;

    std::string describe() const {
        return fmt::format("monkey: {} actions, {} absences, {} relaunches, {:.1f} days away", actions, absences,
                           relaunches, secondsAway / 86'400);
    }
};

// About one action in 300 is followed by an absence, and one in 1000 by a relaunch.
void leaveNowAndThen(Playthrough& play, MonkeyTally& tally) {
    constexpr unsigned kActionsPerAbsence = 300;
    constexpr unsigned kActionsPerRelaunch = 1000;
    constexpr double kShortest = 60;
    constexpr double kLongest = 3 * 86'400;
    std::mt19937& random = play.random();
    // One draw from 300,000 settles both questions. The remainder by 300 is 0 once in 300 draws,
    // and the quotient is 0 for the draws below 300, which is once in 1000. Draw 600 means an
    // absence, draw 7 a relaunch, and draw 0 both, in which case the relaunch wins below.
    const unsigned draw = random() % (kActionsPerAbsence * kActionsPerRelaunch);
    const bool goesAway = draw % kActionsPerAbsence == 0;
    const bool relaunches = draw / kActionsPerAbsence == 0;
    if (!goesAway && !relaunches) return;
    // As many absences of minutes as of hours or of days.
    const double share = static_cast<double>(random() % 10'000) / 10'000;
    // Equal steps of the share multiply the time by equal factors: 0 gives a minute, 0.5 about 66
    // minutes, and a share close to 1 nearly three days.
    const double seconds = kShortest * std::pow(kLongest / kShortest, share);
    tally.secondsAway += seconds;
    if (relaunches) {
        play.close(seconds);
        ++tally.relaunches;
    } else {
        play.host().away(seconds);
        ++tally.absences;
    }
}

// After every action no holding may be below zero. With "leaving", the player now and then goes away or closes the
// game, for a minute to a few days, and the tally of it is printed.
void monkey(Playthrough& play, Arguments& args) {
    const int actions = parseInt(args.word());
    const bool leaves = !args.empty();
    if (leaves && args.word() != "leaving") fail("monkey takes a number of actions, and \"leaving\" or nothing");
    MonkeyTally tally;
    for (int left = actions; left > 0; --left) {
        // Asked for anew on each turn, since the turn before may have closed the game.
        Player player = play.player();
        monkeyAction(player, play.random());
        ++tally.actions;
        // Comes before the look at quitting, so that the action that made the game quit is checked
        // as well.
        checkHoldings(play);
        // A turn that ends in a quit counts as a relaunch and draws no absence on top.
        if (Engine::quitRequested()) {
            play.close();
            ++tally.relaunches;
        } else if (leaves) {
            leaveNowAndThen(play, tally);
        }
    }
    if (leaves) std::cout << tally.describe() << std::endl;
}

// Three of each hero in a column of their own, of three grades.
void muster(Playthrough& play, Arguments& args) {
    // The result is dropped; the call is made for its effect, before the battle is reached
    // directly and not through a player.
    play.host();
    const int lowestGrade = parseInt(args.word());
    for (int column = 0; !args.empty(); ++column) {
        const int hero = parseInt(args.word());
        for (int row = 0; row < 3; ++row) {
            // Odd columns start one place further along: column 0 fills 0 to 2 and column 1 fills
            // 1 to 3. The grades rotate with the column: from a lowest grade of 2, column 0 gets
            // 2, 3, 4 and column 1 gets 3, 4, 2.
            game::battle().placeHero({row + column % 2, column}, hero, lowestGrade + (row + column) % 3);
        }
    }
}

void jumpToRound(Playthrough& play, Arguments& args) {
    play.host();
    game::battle().addGameTime(parseInt(args.word()));
}

void timescale(Playthrough& play, Arguments& args) {
    play.host();
    Time::setScale(parseFloat(args.word()));
}

void doubleTap(Playthrough& play, Arguments& args) {
    // Worked out once for both taps, so the second lands on the same spot even if the first moves
    // or removes the object.
    const Vec2 point = args.point(play.player());
    play.player().tap(point);
    play.player().tap(point);
}

void home(Playthrough& play, Arguments& args) {
    const int chapter = parseInt(args.word());
    const bool hasSeenAll = args.empty();
    if (!hasSeenAll && args.word() != "unseen") fail("home takes a chapter, and \"unseen\" or nothing");
    startAtHome(play, chapter, hasSeenAll);
}

void set(Playthrough& play, Arguments& args) {
    const std::string& what = args.word();
    setSavedValue(play, what, parseLong(args.word()));
}

void edit(Playthrough& play, Arguments& args) {
    const std::string& key = args.word();
    const std::string& path = args.word();
    editSave(play, key, path, args.word());
}

// Ordinary play logs no error, so one that a script brings about on purpose, with a damaged save say, is named.
void logged(Playthrough& play, Arguments& args) {
    const std::string text = args.rest();
    if (play.expectErrors(text) == 0) fail("no error with \"{}\" was logged", text);
}

void lineup(Playthrough& play, Arguments& args) {
    // Repeated heroes aren't weeded out here, a case that Housekeeper::chooseLineup allows for.
    std::vector<int> heroes;
    while (!args.empty()) heroes.push_back(parseInt(args.word()));
    setLineup(play, heroes);
}

void task(Playthrough& play, Arguments& args) {
    const std::string& kind = args.word();
    const int count = parseInt(args.word());
    reportTaskProgress(play, kind, count, args.empty() ? "" : args.word());
}

// `wanted` is a number, or one after ">" or "<".
void checkAmount(const std::string& what, Decimal amount, std::string_view wanted) {
    const bool above = wanted.starts_with('>');
    const bool below = wanted.starts_with('<');
    // The sign is cut off before parsing, and both comparisons are strict: ">100" accepts 101 but
    // not 100.
    const Decimal bound = parseLong(wanted.substr(above || below ? 1 : 0));
    if (above ? amount > bound : below ? amount < bound : amount == bound) return;
    fail("{} is {}, not {}", what, amount.toString(), wanted);
}

void holds(Playthrough& play, Arguments& args) {
    const std::string& what = args.word();
    // Compared once, without the grace that `expect` gives to a label.
    checkAmount("the holding " + what, savedValue(play, what), args.word());
}

void gained(Playthrough& play, Arguments& args) {
    const std::string& material = args.word();
    checkAmount("the gain of " + material, gainSinceNote(play, material), args.word());
}

void hears(Playthrough& play, Arguments& args) {
    play.player().frames(1);
    // Reading sets the count back to zero, even if the check then fails, so each `hears` covers
    // the sounds since the one before.
    checkAmount("the number of sounds", std::exchange(play.soundsHeard, 0), args.word());
}

void report(Playthrough& play, Arguments&) {
    waitUntilReady(play);
    std::cout << describeProgress() << std::endl;
}

// The living objects and the memory in use. The first count is remembered; `census within PERCENT` also fails if a
// later one has grown past it by more than that.
void census(Playthrough& play, Arguments& args) {
    waitUntilReady(play);
    long pages = 0;
    // The first field is the total size and the second the resident one, both in pages; reading
    // twice into the same variable keeps the second. With pages of 4096 bytes, 50,000 of them are
    // 204.8 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    const Census now{.objects = world().objectCount(),
                     .heapBytes = static_cast<double>(mallinfo2().uordblks),
                     .residentBytes = static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE))};
    std::cout << fmt::format("objects={} assets={} heap={:.1f}MB resident={:.1f}MB\n", now.objects,
                             assets().loadedCount(), now.heapBytes / 1e6, now.residentBytes / 1e6);
    // Stored before any comparison, so a first census with "within" is measured against itself.
    if (!play.firstCensus) play.firstCensus = now;
    if (args.empty()) return;
    if (args.word() != "within") fail("census takes \"within PERCENT\" or nothing");
    // `within 5` gives a factor of 1.05: after a first count of 2000 objects, 2050 pass and 2150
    // fail. Objects and heap are held to it, while the resident size is only printed.
    const double allowed = 1 + args.number() / 100;
    const Census& first = *play.firstCensus;
    if (now.objects > first.objects * allowed) fail("{} objects live, first {}", now.objects, first.objects);
    if (now.heapBytes > first.heapBytes * allowed)
        fail("{:.1f} MB of memory in use, first {:.1f} MB", now.heapBytes / 1e6, first.heapBytes / 1e6);
}

struct Command {
    std::string_view name;
    // A plain function pointer, so a lambda in the table may capture nothing and gets all its
    // state through the two parameters.
    void (*run)(Playthrough&, Arguments&);
};

constexpr Command kCommands[] = {
    {"wait", [](Playthrough& play, Arguments& args) { play.player().wait(args.number()); }},
    {"until", until},
    {"gone", gone},
    {"tap", [](Playthrough& play, Arguments& args) { play.player().tap(args.point(play.player())); }},
    {"doubletap", doubleTap},
    {"press", [](Playthrough& play, Arguments& args) { play.player().press(args.point(play.player())); }},
    {"move", [](Playthrough& play, Arguments& args) { play.player().moveTo(args.point(play.player()), 0.2); }},
    {"release", [](Playthrough& play, Arguments&) { play.player().release(); }},
    {"drag", drag},
    {"wheel", wheel},
    {"key", key},
    {"expect", expect},
    {"fits", fits},
    {"small", small},
    {"apart", apart},
    {"tree", tree},
    {"shot", shot},
    {"away", [](Playthrough& play, Arguments& args) { play.host().away(args.number()); }},
    {"relaunch", [](Playthrough& play, Arguments& args) { play.close(args.numberOr(0)); }},
    {"bot", bot<Bot::Effort::Full>},
    {"battlebot", bot<Bot::Effort::BattleOnly>},
    {"lazybot", bot<Bot::Effort::Lazy>},
    {"monkey", monkey},
    {"scene", [](Playthrough& play, Arguments& args) { play.setScene(args.word()); }},
    {"date", [](Playthrough& play, Arguments& args) { play.setDate(DateTime::parse(args.word())); }},
    {"size", [](Playthrough& play, Arguments& args) { play.setSize(args.word()); }},
    {"language", [](Playthrough& play, Arguments& args) { play.setLanguage(args.word()); }},
    {"timescale", timescale},
    {"home", home},
    {"ready", [](Playthrough& play, Arguments&) { waitUntilReady(play); }},
    {"give", [](Playthrough& play, Arguments& args) { give(play, args.word()); }},
    {"set", set},
    {"edit", edit},
    {"muster", muster},
    {"round", jumpToRound},
    {"lineup", lineup},
    {"task", task},
    {"holds", holds},
    {"note", [](Playthrough& play, Arguments&) { noteHoldings(play); }},
    {"gained", gained},
    {"hears", hears},
    {"logged", logged},
    {"report", report},
    {"census", census},
};

}  // namespace

void runCommand(Playthrough& play, const Words& words) {
    // Needs at least one word, as the first is read without a check. Names have to match in full.
    const auto command = std::ranges::find(kCommands, words.front(), &Command::name);
    if (command == std::end(kCommands)) fail("there is no command \"{}\"", words.front());
    Arguments args(words);
    command->run(play, args);
    // Checked only after the run, since the command itself decides how many words it takes. A
    // surplus word therefore fails the script after the command has had its effect.
    if (!args.empty()) fail("{} doesn't take \"{}\"", words.front(), args.rest());
}

}  // namespace playtest
