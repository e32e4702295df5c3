// Gives the screens their texts in the player's language: either once, by key, or by binding a label, which then
// follows the language.
//
//   bindKey(levelLabel, "Level_n", {{"n", 3}});
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/singleton.h"
#include "engine/text/localization.h"

namespace engine {
class Label;
}

namespace game {

class LanguageManager : public Singleton<LanguageManager> {
public:
    // The small table of the loading screens, usable at once, and the table of all other texts.
    static constexpr std::string_view loadingStr = "loadingTextMesh";
    static constexpr std::string_view tableStr = "TextMeshString";

    // Starts loading the main table, which the start-up waits for, and follows the locale from then on.
    void Init();

    // The text with its placeholders unfilled; none for a missing key. Throws while the table isn't loaded.
    std::optional<std::string> getValueWithKey(std::string_view key, std::string_view witchTable = tableStr) const;
    // The key must be in the main table, whichever table is bound; otherwise the label keeps its text.
    void bindKey(Handle<Label> text, std::string_view key, const TextVariables& dic = {},
                 std::string_view witchTable = tableStr) const;

    // An index beyond the available locales does nothing.
    void setSelectedLocale(int index);
    void setSelectedLocale(std::string_view locale);

    void changedEvent(std::shared_ptr<const StringTable> table);

    std::shared_ptr<const StringTable> loadingTable;
    std::shared_ptr<const StringTable> stringTable;  // null until loaded

protected:
    void awake() override;

private:
    Task<> loadMainTable();
    void onLocaleChanged();

    // The table whose changes are followed.
    std::string_view nowTable = tableStr;
};

inline namespace LanguageExtendRichText {
void bindKey(Handle<Label> label, std::string_view entryName, const TextVariables& dic = {},
             std::string_view whichTable = LanguageManager::tableStr);
}

}  // namespace game
