/*
 * Checks how models are saved, loaded, mirrored to a server and shown. A model names its fields
 * and their policies in fields(); the manager creates models and loads, writes or deletes their
 * values in the settings under keys such as "Sample.best". Views save a collection as it is
 * changed, and a server queue holds changes until they are sent. The last tests cover bound
 * integers and the bus that tells displays about them. Most tests put raw values into the
 * settings, load, and then look at the fields, the logged errors and the settings again.
 */
#include <cmath>
#include <limits>

#include "core/prelude.h"
#include "data/center/data_manager.h"
#include "data/center/db_int.h"
#include "data/center/field_list.h"
#include "data/center/prefs_operator.h"
#include "data/center/vm_base.h"
#include "data/record.h"
#include "engine/platform/settings.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

enum class Mode { Day, Night };

// A model with one field for each kind of value and policy. The initial values matter: the tests
// expect them back after a reset or after a value that cannot be read.
struct Sample : DataModel {
    void InitData() override {
        for (const auto& [name, field] : fieldTable()) field.reset();
    }
    void fields(FieldList& f) override {
        const auto local = DBValue(DBStoreType::Save, DBPutType::Local, DBMergeType::Local);
        // Without a policy, the field is read if a value is stored, but storing it writes nothing.
        f("scratch", scratch);
        f("serial", serial, DBValue(DBStoreType::Permanent, DBPutType::Local, DBMergeType::Remote));
        f("ratio", ratio, DBValue(DBStoreType::Save, DBPutType::Local, DBMergeType::Min));
        f("flag", flag, local);
        f("name", name, local);
        // The last argument ties a view to the field, so that changes made through the view reach
        // the field and its key.
        f("list", list, local, List);
        f("slots", slots, local, Slots);
        f("best", best, DBValue(DBStoreType::Save, DBPutType::Remote, DBMergeType::Max));
        f("waves", waves, DBValue(DBStoreType::Save, DBPutType::Remote, DBMergeType::Remote), Waves);
    }
    using DataModel::store;

    int scratch = 0;
    std::int64_t serial = 7;
    double ratio = 0.5;
    bool flag = true;
    std::string name = "none";
    std::vector<int> list{1};
    std::vector<int> slots{0, 0};
    int best = 3;
    OrderedMap<Mode, int> waves;

    DBList<int> List;
    DBArray<int> Slots;
    DBDictionary<Mode, int> Waves;
};

// A holding, kept as a material is: a record in a map of records, or in a list of them.
struct Holding {
    int id = 0;
    Decimal count;
    std::string tag;

    void fields(auto& f) {
        f("id", id);
        f("count", count);
        f("tag", tag);
    }
};

struct Stock : DataModel {
    void InitData() override {
        for (const auto& [name, field] : fieldTable()) field.reset();
    }
    void fields(FieldList& f) override {
        const auto local = DBValue(DBStoreType::Save, DBPutType::Local, DBMergeType::Local);
        f("holdings", holdings, local);
        f("shelf", shelf, local);
        f("tags", tags, local);
    }

    OrderedMap<int, Record<Holding>> holdings;
    std::vector<Record<Holding>> shelf;
    std::vector<std::string> tags{"default"};
};

std::string stored(const std::string& field) {
    // The fallback tells a missing key from an empty stored text.
    return settings().getString("Sample." + field, "nothing");
}

class DataCenterTest : public EngineTest {
protected:
    DataManager& manager = DataManager::I();
    // The manager refuses a second model of the same type, so the tests share this one.
    Sample& model = manager.Create<Sample>();
};

TEST_F(DataCenterTest, OddStoredValuesCostOnlyTheirOwnField) {
    settings().setInt("Sample.scratch", 4);
    settings().setString("Sample.serial", "twelve");
    settings().setInt("Sample.flag", 2);
    settings().setString("Sample.name", "");
    settings().setString("Sample.list", "[5,\"x\"]");
    settings().setString("Sample.slots", "null");
    settings().setString("Sample.waves", R"({"Night":2,"Day":1})");
    manager.LoadLocalData();

    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Sample.list")));
    EXPECT_EQ(model.scratch, 4);
    // Text that is no number gives 0 here, not the initial 7, and is not reported.
    EXPECT_EQ(model.serial, 0);
    // The stored 2 does not count as true.
    EXPECT_FALSE(model.flag);
    EXPECT_EQ(model.name, "");
    // The bad element becomes 0 and keeps its place, so the elements after it would not shift.
    EXPECT_THAT(model.list, ElementsAre(5, 0));
    EXPECT_THAT(model.slots, ElementsAre(0, 0));
    // The keys keep the order of the stored text, not that of the enum.
    EXPECT_THAT(model.Waves.Keys(), ElementsAre(Mode::Night, Mode::Day));
}

// Each of these spoils the first entry of a map of records; the second entry is sound.
TEST_F(DataCenterTest, AnEntryThatCannotBeReadCostsOnlyItself) {
    Stock& stock = manager.Create<Stock>();
    struct Case {
        std::string_view entry;
        std::string_view fault;
    };
    // The faults are a count in words, a count too large for Decimal, a tag of the wrong type, a
    // null tag, and an array where a record belongs. The message names the entry's key and then
    // the field, but only the key when the entry as a whole is wrong.
    const Case cases[] = {
        {R"({"id":1,"count":"lots","tag":"coin"})", "1: count: "},
        {R"({"id":1,"count":1e30,"tag":"coin"})", "1: count: "},
        {R"({"id":1,"count":3,"tag":7})", "1: tag: "},
        {R"({"id":1,"count":3,"tag":null})", "1: tag: "},
        {R"([1,3])", "1: "},
    };
    for (const auto& [entry, fault] : cases) {
        SCOPED_TRACE(entry);
        // Clears the copy kept for the case before, so that each case gets the number 1 again.
        settings().deleteAll();
        stock.InitData();
        // Doubled braces come out as single ones; only the lone pair takes the entry.
        const std::string text = fmt::format(R"({{"1":{},"2":{{"id":2,"count":5.0,"tag":"gem"}}}})", entry);
        settings().setString("Stock.holdings", text);
        manager.LoadLocalData();

        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(StartsWith("The saved Stock.holdings cannot be read: "),
                                                    HasSubstr(fault), HasSubstr("Stock.holdings.unreadable-1"))));
        EXPECT_THAT(stock.holdings.keys(), ElementsAre(2));
        EXPECT_EQ(std::tuple(stock.holdings[2]->count, stock.holdings[2]->tag), std::tuple(Decimal(5), "gem"));
        // The whole text is kept, including the sound entry, not just the part that failed.
        EXPECT_EQ(settings().getString("Stock.holdings.unreadable-1"), text);
    }

    // In a list, the entry keeps its place, with the value of a new one.
    settings().deleteAll();
    settings().setString("Stock.shelf", R"([{"id":1,"count":2},{"id":2,"count":"lots"},{"tag":7}])");
    settings().setString("Stock.tags", R"(["a",3,null,"d"])");
    manager.LoadLocalData();
    // All faults of one field are gathered into a single error, separated by semicolons.
    EXPECT_THAT(takeErrors(),
                ElementsAre(AllOf(HasSubstr("Stock.shelf cannot be read: 1: count: "), HasSubstr("; 2: ")),
                            AllOf(HasSubstr("Stock.tags cannot be read: 1: "), HasSubstr("; 2: "))));
    ASSERT_EQ(stock.shelf.size(), 3u);
    EXPECT_EQ(stock.shelf[0]->count, Decimal(2));
    // The second entry had a readable id of 2, but one bad field resets the whole entry.
    EXPECT_EQ(std::tuple(stock.shelf[1]->id, stock.shelf[2]->id), std::tuple(0, 0));
    EXPECT_THAT(stock.tags, ElementsAre("a", "", "", "d"));
}

// What cannot be read is kept, as it was stored, before anything can write the field over it.
TEST_F(DataCenterTest, AValueThatCannotBeReadIsKeptUnderAKeyOfItsOwn) {
    // Too large for 32 bits and not a text: the kept copy must have the type and the full value of
    // the original.
    settings().setInt64("Sample.name", 5'000'000'000);
    settings().setFloat("Sample.list", std::numeric_limits<float>::quiet_NaN());
    settings().setString("Sample.best", "lots");
    settings().setString("Sample.waves", R"({"Day":)");
    manager.LoadLocalData();
    EXPECT_THAT(takeErrors(),
                ElementsAre(HasSubstr("Sample.name.unreadable-1"), HasSubstr("Sample.list.unreadable-1"),
                            HasSubstr("Sample.best.unreadable-1"), HasSubstr("Sample.waves.unreadable-1")));
    EXPECT_EQ(std::tuple(model.name, model.best), std::tuple("none", 3));
    EXPECT_THAT(model.list, ElementsAre(1));
    EXPECT_THAT(model.Waves.Keys(), IsEmpty());

    // A second load keeps no second copy, and the fields are written as they now stand.
    manager.LoadLocalData();
    // The faults are reported again, but a copy with the same content is already there.
    EXPECT_EQ(takeErrors().size(), 4u);
    // Only now are the unreadable values overwritten, with the initial ones.
    manager.WriteLocalDataAll();
    EXPECT_EQ(settings().getInt64("Sample.name.unreadable-1"), 5'000'000'000);
    EXPECT_TRUE(std::isnan(settings().getFloat("Sample.list.unreadable-1")));
    EXPECT_EQ(settings().getString("Sample.best.unreadable-1"), "lots");
    EXPECT_EQ(settings().getString("Sample.waves.unreadable-1"), R"({"Day":)");
    EXPECT_EQ(stored("name"), "none");
    EXPECT_FALSE(settings().hasKey("Sample.name.unreadable-2"));

    // Nothing reads a kept copy, and a later fault is kept beside the earlier one.
    settings().setString("Sample.waves", R"({"Dusk":1})");
    manager.LoadLocalData();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Sample.waves.unreadable-2")));
    EXPECT_EQ(settings().getString("Sample.waves.unreadable-1"), R"({"Day":)");
}

TEST_F(DataCenterTest, PoliciesDecideWhatIsWrittenAndDeleted) {
    model.store(model.scratch, 1);
    // A path into an unknown field is ignored, whereas the bare name of an unknown field throws.
    model.Assemble->Save("nothing.Day", 1);
    EXPECT_THAT(settings().values(), IsEmpty());
    EXPECT_THROW(model.Assemble->Save("nothing", 1), Error);
    EXPECT_THROW(manager.Create<Sample>(), Error);

    model.store<std::int64_t>(model.serial, -9'000'000'000);
    model.store(model.ratio, 0.1);
    // Resets the fields in memory only; the stored values come back with the next load.
    manager.InitLocalDataAll();
    EXPECT_EQ(model.serial, 7);
    manager.LoadLocalData();
    EXPECT_EQ(model.serial, -9'000'000'000);
    EXPECT_EQ(model.ratio, 0.1);

    manager.WriteLocalDataAll();
    // Nine fields, less `scratch`, which has no policy.
    EXPECT_EQ(settings().values().size(), 8u);
    manager.DelLocalDataAll();
    // Deleting spares the permanent field.
    EXPECT_THAT(settings().values(), ElementsAre(testing::Key("Sample.serial")));
}

TEST_F(DataCenterTest, TheStoreIsCommittedAtTheEndOfTheFrameAndOnPause) {
    // Twice, to show that the commit comes with every change and not only with the first.
    for (const int best : {4, 5}) {
        model.store(model.best, best);
        EXPECT_TRUE(settings().hasUncommittedChanges());
        frames();
        EXPECT_FALSE(settings().hasUncommittedChanges());
    }

    // An interval of 0 turns the commit by frames off, which leaves the pause as the moment that
    // commits.
    PrefsOperator::AutoSaveIntervalTime() = 0;
    model.store(model.best, 6);
    frames(3);
    EXPECT_TRUE(settings().hasUncommittedChanges());
    engine().suspend();
    EXPECT_FALSE(settings().hasUncommittedChanges());
}

TEST_F(DataCenterTest, ViewsSaveTheWholeFieldExceptWhereTheyDoNot) {
    // Changing an element by index, adding a value that is already there and passing false all
    // leave the settings alone.
    model.List[0] = 2;
    model.List.AddUnique(2);
    model.Waves.Set(Mode::Day, 1, false);
    EXPECT_THAT(settings().values(), IsEmpty());

    // Removing a missing value still saves the list, and with it the 2 set by index above.
    model.List.Remove(9);
    EXPECT_EQ(stored("list"), "[2]");
    model.List.Insert(0, 3);
    // The view is handed its own list, which must not be emptied before it is copied.
    model.List.Set(model.List.Get());
    EXPECT_EQ(stored("list"), "[3,2]");
    model.Slots.Set(1, 8);
    EXPECT_EQ(stored("slots"), model.Slots.ToString());

    model.Waves.Add(Mode::Night, 2);
    model.Waves.Set(model.Waves.AsDict());
    // Removing a key changes only the field in memory, so the stored text below still has Day.
    model.Waves.Remove(Mode::Day);
    EXPECT_EQ(stored("waves"), R"({"Day":1,"Night":2})");
    EXPECT_FALSE(settings().hasKey("Sample.waves.Night"));
}

TEST_F(DataCenterTest, ViewsRefuseWhatIsNotThere) {
    // The list has one element and the array two, so both indexes are one past the end. The change
    // is dropped with an error, and nothing is saved.
    model.List.Set(1, 5);
    model.Slots.Set(2, 5);
    model.Waves.Save(Mode::Night);
    EXPECT_THAT(takeErrors(), ElementsAre("list out range : 1", "array out range : 2", "key:Night not found"));
    EXPECT_THAT(settings().values(), IsEmpty());

    // Here the array and Get answer a missing element with 0, while the index operators of the
    // list and the dictionary throw.
    EXPECT_EQ(model.Slots[2], 0);
    EXPECT_EQ(model.Waves.Get(Mode::Day), 0);
    EXPECT_THROW(model.List[1], Error);
    EXPECT_THROW(model.Waves[Mode::Day], Error);
}

TEST_F(DataCenterTest, ServerCopiesAreOverlaidCopiedAndMerged) {
    // Made before anyone has signed in, so this change does not end up in ann's queue below.
    model.Waves.Set(Mode::Day, 1);
    model.Assemble->GetServer().pushQueue();
    manager.SignIn("token", "ann");
    model.Waves.Set(Mode::Night, 9);
    model.Assemble->GetServer().pushQueue();
    EXPECT_EQ(settings().getString("DispatchQueueStorage.ann.Sample"),
              R"([{"code":0,"msg":"","data":{"waves.Night":9}}])");

    // The unsent change wins over the server's, and fields that aren't mirrored stay as they are.
    manager.LoadRemoteData(Json::parse(R"({"Sample":{"best":8,"serial":1,"waves":{"Day":4,"Night":5}}})"));
    // Night was still unsent, so 9 stands against the server's 5, while Day takes the server's 4.
    // `serial` is a local field, so the server's 1 is ignored.
    EXPECT_EQ(model.Assemble->GetLocalDataAll().dump(), R"({"best":8,"waves":{"Day":4,"Night":9}})");
    EXPECT_EQ(model.serial, 7);

    const auto remote = DataModel::make<Sample>();
    remote->serial = 1;
    remote->ratio = 0.25;
    remote->flag = false;
    static_cast<ModelBinding*>(model.Assemble)->MergeDataByRemote(*remote);
    // Merging goes by each field's policy: `serial` takes the remote 1, `ratio` the smaller of 0.5
    // and 0.25, `flag` keeps the local value, and `best` the larger of 8 and 3.
    EXPECT_EQ(std::tuple(model.serial, model.ratio, model.flag, model.best), std::tuple(1, 0.25, true, 8));

    // The data counts whatever the code says; an empty object counts as no data.
    EXPECT_EQ(DataManager::dataOf({.text = R"({"code":1,"data":{"a":2}})"}), Json::parse(R"({"a":2})"));
    EXPECT_EQ(DataManager::dataOf({.text = R"({"code":0,"data":{}})"}), std::nullopt);
}

TEST_F(DataCenterTest, BatchesGoOutInTurnAndAFailedOneStays) {
    struct Dispatcher : IDispatchServlet {
        bool Logined() const override { return true; }
        std::shared_ptr<SyncRequest> Post(std::string_view dbname, const DataInfo& info,
                                          std::function<void(bool)> cbFinish) override {
            bodies.push_back(DataManager::postBody(dbname, info).dump());
            // The callback is kept, not called, so that the test decides when a request ends and
            // how.
            answer = std::move(cbFinish);
            return std::make_shared<SyncRequest>();
        }
        std::vector<std::string> bodies;
        std::function<void(bool)> answer;
    } dispatcher;

    ServerPlant plant(dispatcher, "Sample");
    plant.InitQueue("ann");
    // The first batch goes out at once. The other two wait for its answer and are merged, so 2 is
    // never sent.
    for (const int best : {1, 2, 3}) {
        plant.Send("best", best);
        plant.pushQueue();
    }
    // The callback is moved out before it runs, because a success posts the next batch, which
    // assigns `answer` during the call.
    std::exchange(dispatcher.answer, nullptr)(true);
    std::exchange(dispatcher.answer, nullptr)(false);
    // The failed batch is not posted again here, but it stays in the queue.
    plant.DequeueEnabled();
    EXPECT_THAT(dispatcher.bodies, ElementsAre(R"({"Sample.best":1})", R"({"Sample.best":3})"));
    // The unsent 3 is laid over the server's copy for its own user; another user's text comes back
    // untouched, space included.
    EXPECT_EQ(plant.GetRemoteData("{}", "ann"), R"({"best":3})");
    EXPECT_EQ(plant.GetRemoteData("{ }", "bob"), "{ }");
}

struct Gauge : VMBase<int> {
    void OnValueInit() override { shown.push_back(VMManager::Get<int>(_key)); }
    // Packs both values into one number: a change from 4 to 6 is noted as 406.
    void OnValueChanged(int oldValue, int newValue) override { shown.push_back(oldValue * 100 + newValue); }

    std::vector<int> shown;
};

TEST_F(DataCenterTest, ABoundIntegerTellsItsDisplays) {
    DBInt gold(4, "gold"), bonus(2, "bonus");
    // Dormant, so that the key and the flag are set before the component wakes and looks up its
    // value.
    const auto object = GameObject::createDormant("Gauge");
    const auto gauge = object->add<Gauge>();
    gauge->_key = "gold";
    gauge->_InitSet = true;
    object->wake();
    frames();

    // The operators change the bound integer itself: adding 2 to 4 makes `gold` 6 and returns it.
    EXPECT_EQ(&(gold + bonus), &gold);
    // Divides `gold` by 3, not 3 by `gold`: it goes from 6 to 2.
    3 / gold;
    VMManager::Set("gold", 9);
    EXPECT_THAT(gauge->shown, ElementsAre(4, 406, 602, 209));
    EXPECT_EQ(bonus.Get(), 2);

    gold.Destroy();
    EXPECT_FALSE(VMManager::Get("gold").has_value());
}

TEST_F(DataCenterTest, TheViewModelBusCallsMatchingListenersNewestFirst) {
    std::string heard;
    const Action<int> first = [&](int) { heard += "a"; };
    VMManager::On("key", first);
    VMManager::On("key", Action<>([&] { heard += "none"; }));
    VMManager::On("key", Action<int>([&](int) { heard += "b"; }));
    // Adding the same action again has no effect, or "a" would be heard twice.
    VMManager::On("key", first);
    VMManager::Emit("key", 1);
    VMManager::Off("key", first);
    VMManager::Emit("key", 1);
    // The first call gives "b" and then "a", the second only "b". The listener without a parameter
    // does not match an int and is passed over.
    EXPECT_EQ(heard, "bab");
    // A float on a key whose listener takes an int is an error, not a call that is passed over.
    EXPECT_THROW(VMManager::Emit("key", 1.5f), Error);
}

}  // namespace
}  // namespace game
