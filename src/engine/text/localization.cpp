/*
 * Finds texts by table and key in the current locale and fills in their placeholders. text() gets
 * the table from table(), which reads and merges its files on first use, and passes the entry to
 * format(), which calls text() again for a nested text. A change of locale drops the loaded tables
 * before it tells the listeners, so that what they look up in response is in the new language.
 */
#include "engine/text/localization.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {

namespace {
constexpr std::string_view kFallbackLocale = "en";

// Cuts a locale down to its language: "zh_TW.UTF-8" and "zh-CN" both give "zh". Without a
// separator the whole name is kept.
std::string languageOf(std::string_view locale) {
    return toLower(locale.substr(0, locale.find_first_of("-_.@")));
}

void addEntry(StringTable& table, const Node& text) {
    if (text.name != "text") fail("{}:{}: <{}> is no <text>", text.file, text.line, text.name);
    Fields f(text);
    const auto key = f.get<std::string>("key");
    std::optional<std::string> own, fallback;
    for (const std::string& locale : Localization::locales()) {
        const auto written = f.get<std::string>(locale);
        // In an English table both conditions hold for the same attribute.
        if (locale == table.locale) own = written;
        if (locale == kFallbackLocale) fallback = written;
    }
    f.finish();
    // English is required whatever the table's locale, as it is what a missing translation falls
    // back to.
    if (!key || !fallback) fail("{}:{}: a text needs a key and its English", text.file, text.line);
    // try_emplace leaves an existing entry alone, which is how the file read first wins. The
    // replacement turns a written backslash and n into a real line break.
    table.entries.try_emplace(*key, replaceAll(own.value_or(*fallback), "\\n", "\n"));
}
}  // namespace

const std::string* StringTable::find(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

const std::vector<std::string>& Localization::locales() {
    static const std::vector<std::string> kLocales{std::string(kFallbackLocale), "zh-CN"};
    return kLocales;
}

void Localization::setLocale(std::string_view code) {
    // Checked before anything changes, so an unknown code leaves the locale and the loaded tables
    // as they were.
    if (std::ranges::find(locales(), code) == locales().end()) fail("there is no locale \"{}\"", code);
    if (code == locale_) return;
    locale_ = code;
    tables_.clear();
    localeChanged();
}

void Localization::followSystem(std::string_view systemLocale) {
    // Compares languages on both sides: "zh_TW.UTF-8" becomes "zh" and so matches "zh-CN". A name
    // such as "C" matches nothing and ends in English.
    const auto near = std::ranges::find(locales(), languageOf(systemLocale), languageOf);
    setLocale(near == locales().end() ? kFallbackLocale : *near);
}

std::shared_ptr<const StringTable> Localization::table(std::string_view name) {
    if (const auto known = tables_.find(name); known != tables_.end()) return known->second;

    const std::vector<std::string> files = assets().list(fmt::format("Localization/{}/", name));
    if (files.empty()) fail("there is no string table \"{}\"", name);
    auto table = std::make_shared<StringTable>(StringTable{std::string(name), locale_});
    for (const std::string& file : files) {
        const Node texts = AssetFile{file, file, assets().read(file)}.xml();
        for (const Node& text : texts.children) addEntry(*table, text);
    }
    // Stored after the last file was read, so a malformed file leaves no half-filled table behind.
    return tables_[table->name] = table;
}

std::string Localization::text(std::string_view tableName, std::string_view key, const TextVariables& variables) {
    // Holding the pointer keeps the table alive while `entry` points into it.
    const auto texts = table(tableName);
    if (const std::string* entry = texts->find(key)) return format(*entry, variables);
    logError("the string table {} has no text \"{}\"", tableName, key);
    return std::string(key);
}

std::string Localization::format(std::string_view pattern, const TextVariables& variables) {
    std::string result;
    for (std::size_t close; (close = pattern.find('}')) != pattern.npos; pattern.remove_prefix(close + 1)) {
        // Looks back from the first closing brace to the nearest opening one, so a stray brace
        // before it stays as text: "{a{lv}" with lv = 3 gives "{a3". Inserted values aren't
        // searched for placeholders again.
        const std::size_t open = pattern.rfind('{', close);
        const auto variable =
            open == pattern.npos ? variables.end() : variables.find(pattern.substr(open + 1, close - open - 1));
        // Also the case of a closing brace with no opening one. The text is copied up to and
        // including the brace, and the search goes on behind it.
        if (variable == variables.end()) {
            result += pattern.substr(0, close + 1);
            continue;
        }
        result += pattern.substr(0, open);
        if (const auto* nested = std::get_if<NestedText>(&variable->second)) {
            // It sees the other variables, but not itself: that could go on for ever.
            TextVariables others = variables;
            // Each level has one variable fewer, so two texts that name each other stop as well:
            // the second mention of the first stays as a bare placeholder.
            others.erase(variable->first);
            result += text(nested->table, nested->key, others);
        } else if (const int* number = std::get_if<int>(&variable->second)) {
            result += std::to_string(*number);
        } else {
            result += std::get<std::string>(variable->second);
        }
    }
    return result += pattern;
}

Localization& localization() {
    return global<Localization>();
}

}  // namespace engine
