/*
 * Fetches the text tables, looks texts up in them and binds labels to them. `awake` fetches the
 * loading table and `Init` starts the load of the main one; after a change of locale
 * `onLocaleChanged` fetches both again. Either way the main table arrives through `changedEvent`,
 * which replaces `stringTable` and stores the locale. Lookups use whatever table is held at that
 * moment.
 */
#include "core/language_manager.h"

#include "boot/file_count.h"
#include "data/switches.h"
#include "engine/text/localized_text.h"
#include "engine/ui/label.h"

namespace game {
namespace {

// Turns a null table into an error that names it, so the callers can use the reference without a
// check.
const StringTable& loaded(const std::shared_ptr<const StringTable>& table, std::string_view name) {
    if (!table) fail("The text table {} is not loaded", name);
    return *table;
}

}  // namespace

void LanguageManager::awake() {
    Singleton::awake();
    loadingTable = localization().table(loadingStr);
}

void LanguageManager::Init() {
    startRoutine(loadMainTable());
    // Removed before it is added, so a second `Init` doesn't register the handler twice.
    localization().localeChanged.remove(this, &LanguageManager::onLocaleChanged);
    localization().localeChanged.add(this, &LanguageManager::onLocaleChanged);
}

// The first load counts as a change too, so that the selected language is known from then on.
Task<> LanguageManager::loadMainTable() {
    // Lives until the coroutine ends, so the load counts as outstanding across the wait and
    // through a caught error.
    const OutstandingLoad counted;
    co_await nextFrame();
    try {
        // If the fetch throws, `changedEvent` is not entered: `stringTable` keeps what it had,
        // null on a first load, and no language is stored.
        changedEvent(localization().table(nowTable));
    } catch (const Error& error) {
        logError("Could not load String Table\n{}", error.what());
    }
}

// The loading table is fetched again too, or the loading captions would stay in the language left behind.
void LanguageManager::onLocaleChanged() {
    loadingTable = localization().table(loadingStr);
    changedEvent(localization().table(nowTable));
}

void LanguageManager::changedEvent(std::shared_ptr<const StringTable> table) {
    stringTable = std::move(table);
    DB::setSelectLanguage(localization().locale());
}

// Both messages for a missing key say: "in the language table ... the key ... is not found".
std::optional<std::string> LanguageManager::getValueWithKey(std::string_view key, std::string_view witchTable) const {
    // Only `loadingStr` selects the loading table; with any other name the main table is read.
    const StringTable& table = loaded(witchTable == loadingStr ? loadingTable : stringTable, witchTable);
    if (const std::string* text = table.find(key)) return *text;
    logError("getValueWithKey多語言表{}中key值{}找不到", witchTable, key);
    return std::nullopt;
}

void LanguageManager::bindKey(Handle<Label> text, std::string_view key, const TextVariables& dic,
                              std::string_view witchTable) const {
    const Handle<LocalizedText> binding = text->gameObject().getOrAdd<LocalizedText>();
    binding->table = witchTable;
    for (const auto& [name, value] : dic) binding->setVariable(name, value);
    if (!loaded(stringTable, tableStr).find(key)) return logError("多語言表{}中key值{}找不到", witchTable, key);
    binding->key = key;
    binding->onUpdate.set(text, &Label::setText);
    // Comes after table, variables, key and target are set, so that this refresh already uses them
    // all.
    binding->refresh();
}

void LanguageManager::setSelectedLocale(int index) {
    const std::vector<std::string>& locales = Localization::locales();
    // With three locales, 0 to 2 pass, while -1 and 3 are ignored.
    if (index >= 0 && index < std::ssize(locales)) setSelectedLocale(locales[index]);
}

void LanguageManager::setSelectedLocale(std::string_view locale) {
    localization().setLocale(locale);
}

void LanguageExtendRichText::bindKey(Handle<Label> label, std::string_view entryName, const TextVariables& dic,
                                     std::string_view whichTable) {
    LanguageManager::Instance().bindKey(label, entryName, dic, whichTable);
}

}  // namespace game
