/*
 * Reads and writes typed values in the settings store and decides when they are committed to disk.
 * A setter such as SetInt changes the store and calls PrefsSave, which gathers all the writes of a
 * frame into one commit at its end. If that commit fails, Save starts a routine that tries again
 * until one succeeds. Set and Get are the pair for model fields and must agree on the form of each
 * kind. For damaged entries, KindFault says what is wrong and KeepUnreadable puts a copy aside
 * under another key.
 */
#include "data/center/prefs_operator.h"

#include <cmath>
#include <utility>

#include "data/center/app_util.h"
#include "engine/platform/settings.h"

namespace game::PrefsOperator {
namespace {

// A commit that the disk refused is tried again this often, even if the game writes nothing meanwhile: the player
// may have made room, and until a commit succeeds the game says that it can't save.
constexpr float kRetrySeconds = 5;

struct CommitState {
    // Zero stops PrefsSave from scheduling commits; any other number leaves them at the end of the
    // frame.
    int autoSaveIntervalTime = 60;
    // True from the first write of a frame until its commit has been tried.
    bool _bPrefsSaveWaiting = false;
    bool _isRegisterEnd = false;
    // True while retryUntilSaved runs, so that there is never a second one beside it.
    bool retrying = false;
};

// Waits before its first try, because it starts right after a commit has failed.
Task<> retryUntilSaved() {
    do {
        co_await waitRealSeconds(kRetrySeconds);
    } while (!settings().commit());
    // Cleared only after a success, so that a later failure can start a new routine.
    global<CommitState>().retrying = false;
}

Task<> commitAtEndOfFrame() {
    co_await endOfFrame();
    Save();
    // Cleared even if the commit failed: later writes then schedule their own, while the retries
    // go on beside them.
    global<CommitState>()._bPrefsSaveWaiting = false;
}

// Longs and doubles go out as text and a bool as 1 or 0. Get reads these same forms, so a change
// here needs the same change there, and would strand values already saved.
struct Writer {
    std::string_view key;

    void operator()(int value) const { SetInt(key, value); }
    void operator()(std::int64_t value) const { SetString(key, toText(value)); }
    void operator()(float value) const { SetFloat(key, value); }
    void operator()(double value) const { SetString(key, toText(value)); }
    void operator()(bool value) const { SetBool(key, value); }
    void operator()(const std::string& value) const { SetString(key, value); }
    void operator()(const JsonText& value) const { SetString(key, value.text); }
    void operator()(StoreInteger value) const { SetInt64(key, value.value); }
};

// SQLite keeps a float's NaN as null, and that is also what a value set to null by hand reads as.
bool isNull(const SettingValue& value) {
    const float* number = std::get_if<float>(&value);
    return number && std::isnan(*number);
}

std::string describe(const SettingValue& value) {
    // Comes first, or a NaN would be described as a number.
    if (isNull(value)) return "null";
    constexpr std::size_t kLongest = 80;
    if (const auto* text = std::get_if<std::string>(&value))
        return fmt::format("the text \"{}\"{}", text->substr(0, kLongest), text->size() > kLongest ? "..." : "");
    return std::visit([](const auto& number) { return fmt::format("the number {}", number); }, value);
}

}  // namespace

int& AutoSaveIntervalTime() {
    return global<CommitState>().autoSaveIntervalTime;
}

void Set(std::string_view key, const StoredValue& value) {
    if (!key.empty()) std::visit(Writer{key}, value);
}

// Only the JSON kind can come back empty; the others fall back to a default value.
std::optional<StoredValue> Get(std::string_view key, StoredKind kind) {
    switch (kind) {
        case StoredKind::Int: return GetInt(key);
        // Text that is no number reads as 0, and so it does for doubles below.
        case StoredKind::Long: return tryParseLong(GetString(key)).value_or(0);
        case StoredKind::Float: return GetFloat(key);
        case StoredKind::Double: return tryParseDouble(GetString(key)).value_or(0);
        case StoredKind::Bool: return GetBool(key);
        case StoredKind::String: return GetString(key);
        case StoredKind::Json: break;
        case StoredKind::Integer: return StoreInteger{GetInt64(key)};
    }
    std::string text = trim(GetString(key));
    // Blank text and a JSON null both count as no value. Other text is returned unparsed, so
    // malformed JSON only shows when the field takes it.
    if (text.empty() || text == "null") return std::nullopt;
    return JsonText{std::move(text)};
}

void SetInt(std::string_view key, int value) {
    settings().setInt(key, value);
    PrefsSave();
}

void SetInt64(std::string_view key, std::int64_t value) {
    settings().setInt64(key, value);
    PrefsSave();
}

void SetFloat(std::string_view key, float value) {
    settings().setFloat(key, value);
    PrefsSave();
}

// Goes through SetInt, which also schedules the commit.
void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

void SetString(std::string_view key, std::string_view value) {
    settings().setString(key, value);
    PrefsSave();
}

void SetObject(std::string_view key, const Json& json) {
    if (!key.empty()) settings().setString(key, json.dump());
}

int GetInt(std::string_view key, int fallback) {
    return settings().getInt(key, fallback);
}

std::int64_t GetInt64(std::string_view key, std::int64_t fallback) {
    return settings().getInt64(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return settings().getFloat(key, fallback);
}

bool GetBool(std::string_view key, bool fallback) {
    // Only 1 is true; a stored 2 reads as false, whatever the fallback.
    return GetInt(key, fallback ? 1 : 0) == 1;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return settings().getString(key, fallback);
}

DateTime GetDateTime(std::string_view key, DateTime defaultTime) {
    return DateTime::tryParse(GetString(key)).value_or(defaultTime);
}

// Looks at the stored type, not at the content: for an int field, a stored 1.5 or a text "7" is a
// fault, while a missing key is none. Text that isn't valid JSON passes here.
std::optional<std::string> KindFault(std::string_view key, StoredKind kind) {
    const auto found = settings().values().find(key);
    if (found == settings().values().end()) return std::nullopt;
    const SettingValue& value = found->second;
    const bool isText = std::holds_alternative<std::string>(value);
    switch (kind) {
        case StoredKind::Int:
        case StoredKind::Integer:
        case StoredKind::Bool:
            if (isText || std::holds_alternative<float>(value))
                return fmt::format("{} is there where an integer is due", describe(value));
            return std::nullopt;
        // A float may well be NaN, and longs and doubles have a reading of their own.
        case StoredKind::Float:
        case StoredKind::Long:
        case StoredKind::Double: return std::nullopt;
        case StoredKind::String:
        case StoredKind::Json:
            if (!isText) return fmt::format("{} is there where a text is due", describe(value));
            return std::nullopt;
    }
    return std::nullopt;
}

// The key must exist, since `at` throws otherwise. The original entry stays as it is; the result
// is the name of the copy.
std::string KeepUnreadable(std::string_view key) {
    const SettingValues& values = settings().values();
    // Copied out, because `values` refers to the live store that the writes below change.
    const SettingValue value = values.at(std::string(key));
    // Takes the first free number: if "a.unreadable-1" holds something else and "a.unreadable-2"
    // is free, the copy goes to the second. If the first already holds this value, its name is
    // returned and nothing is written, so repeated calls don't pile up copies.
    for (int number = 1;; ++number) {
        std::string kept = fmt::format("{}.unreadable-{}", key, number);
        const auto found = values.find(kept);
        if (found != values.end()) {
            // NaN never equals itself, so nulls need a test of their own; without it each call
            // would add another copy.
            if (found->second == value || (isNull(found->second) && isNull(value))) return kept;
            continue;
        }
        std::visit(
            [&]<class T>(const T& held) {
                if constexpr (std::is_same_v<T, std::string>)
                    SetString(kept, held);
                else if constexpr (std::is_same_v<T, float>)
                    SetFloat(kept, held);
                else
                    SetInt64(kept, held);
            },
            value);
        return kept;
    }
}

bool IsHave(std::string_view key) {
    return settings().hasKey(key);
}

void DelKey(std::string_view key) {
    settings().deleteKey(key);
    PrefsSave();
}

void DeleteAll() {
    settings().deleteAll();
    PrefsSave();
}

void Save() {
    // The exchange runs only when the commit fails, and gives back the old flag, so only the first
    // of several failures starts the routine.
    if (!settings().commit() && !std::exchange(global<CommitState>().retrying, true))
        AppUtil::startRoutine(retryUntilSaved());
}

// Ten writes in one frame start one routine: the first sets the flag, and the other nine return
// here.
void PrefsSave() {
    CommitState& state = global<CommitState>();
    if (state.autoSaveIntervalTime == 0 || state._bPrefsSaveWaiting) return;
    state._bPrefsSaveWaiting = true;
    AppUtil::startRoutine(commitAtEndOfFrame());
}

void RegisterApplicationEvent() {
    // Later calls do nothing, so a pause never commits twice through two handlers.
    if (std::exchange(global<CommitState>()._isRegisterEnd, true)) return;
    AppUtil::OnAppPause().add([](bool paused) {
        // Commits at once instead of at the end of the frame, which a paused game may not reach.
        if (paused) Save();
    });
}

}  // namespace game::PrefsOperator
