// The game's texts in the player's language. A string table is a folder of content/Localization, whose files are all
// merged:
//   <texts><text key="days" en="d" zh-CN="天"/></texts>
// Where two files have the same key, the first in alphabetical order holds.
// A text that a locale lacks is taken from English, and \n in a text is a line break. Placeholders such as {lv} or {0}
// name variables.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/delegate.h"

namespace engine {

inline constexpr std::string_view kMainTextTable = "TextMeshString";

// One table in one locale.
struct StringTable {
    // Null if there is no such key.
    const std::string* find(std::string_view key) const;

    std::string name;
    std::string locale;
    std::map<std::string, std::string, std::less<>> entries;
};

// Another text as the value of a variable; it follows the language too.
struct NestedText {
    std::string table;
    std::string key;
};

using TextVariable = std::variant<int, std::string, NestedText>;
using TextVariables = std::map<std::string, TextVariable, std::less<>>;

class Localization {
public:
    // Culture codes: "en", "zh-CN".
    static const std::vector<std::string>& locales();

    const std::string& locale() const { return locale_; }
    // Throws for a code that isn't one of `locales`.
    void setLocale(std::string_view code);
    // Selects the nearest to a system's name for its language ("zh_TW.UTF-8"); English if none is near.
    void followSystem(std::string_view systemLocale);

    // In the current locale, read on first use. Throws if there is no such table or a file of it is malformed.
    std::shared_ptr<const StringTable> table(std::string_view name);

    // The entry with its placeholders filled. A missing key logs an error and gives the key.
    std::string text(std::string_view table, std::string_view key, const TextVariables& variables = {});
    // A placeholder without a variable stays as it is.
    std::string format(std::string_view pattern, const TextVariables& variables);

    Event<> localeChanged;

private:
    std::string locale_ = "en";
    std::map<std::string, std::shared_ptr<const StringTable>, std::less<>> tables_;
};

Localization& localization();

}  // namespace engine
