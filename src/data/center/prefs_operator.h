// The format of the player's saved progress in the settings store ("prefs"), and when it reaches the disk.
//
// Ints and floats are kept as they are and truth values as 1 or 0; longs and doubles as their text, but a
// `StoreInteger` as the store's integer; all else as JSON.
// Any number of writes in one frame make one commit at the end of that frame, so they are saved together or not at
// all. Pausing the app commits too.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/center/db_field.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"

namespace game::PrefsOperator {

// Only ever tested against zero, which turns the end-of-frame commit off.
int& AutoSaveIntervalTime();

// Does nothing for an empty key.
void Set(std::string_view key, const StoredValue& value);
// A number that doesn't parse reads as 0. JSON that is empty or null gives none.
std::optional<StoredValue> Get(std::string_view key, StoredKind kind);

void SetInt(std::string_view key, int value);
// Keeps all 64 bits, as the store's integer: a moment in Unix seconds, say.
void SetInt64(std::string_view key, std::int64_t value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);
void SetString(std::string_view key, std::string_view value);

// An integer beyond an int's range gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
// True only for exactly 1.
bool GetBool(std::string_view key, bool fallback = false);
std::string GetString(std::string_view key, std::string_view fallback = {});
engine::DateTime GetDateTime(std::string_view key, engine::DateTime defaultTime);

template <class T>
T GetObject(std::string_view key, std::string_view json = {}) {
    const std::string text = GetString(key, json);
    return text.empty() ? T() : engine::fromJsonText<T>(text);
}

// Unlike the other setters, these schedule no commit.
void SetObject(std::string_view key, const engine::Json& json);
template <class T>
void SetObject(std::string_view key, const T& obj) {
    SetObject(key, engine::toJson(obj));
}

// Why the key's stored value can't be read for a field of that kind, or none when it can: a number or null can't be
// where a text or JSON is due, nor a text or null where an integer or a truth value is.
std::optional<std::string> KindFault(std::string_view key, StoredKind kind);
// Copies the key's stored value as it is to a key of its own that nothing reads, "KEY.unreadable-N", and gives that
// key. N is the first number whose key is free or already holds the same value.
std::string KeepUnreadable(std::string_view key);

bool IsHave(std::string_view key);
void DelKey(std::string_view key);
void DeleteAll();

// Commits now. If the disk refuses, it tries again every few seconds until a commit succeeds.
void Save();
// Commits at the end of this frame.
void PrefsSave();
// From now on, commits whenever the app is paused.
void RegisterApplicationEvent();

}  // namespace game::PrefsOperator
