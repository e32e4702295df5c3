// The code and the templates name content and texts by address and by key. A wrong one shows nothing, plays
// nothing or shows the bare key, and only where somebody happens to look, so every such name is checked here.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "desktop/game_host.h"
#include "engine/assets/asset_ref.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/strings.h"
#include "engine/render/sprite.h"
#include "engine/text/localization.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Each literal that one of the patterns' first groups catches, with the file and line where it stands.
struct Named {
    std::string name;
    std::string where;
};

std::vector<Named> literals(const std::string& text, const std::string& file, const std::regex& pattern) {
    std::vector<Named> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), pattern); match != std::sregex_iterator();
         ++match) {
        const auto line = 1 + std::count(text.begin(), text.begin() + match->position(1), '\n');
        found.push_back({match->str(1), fmt::format("{}:{}", file, line)});
    }
    return found;
}

// Every source file of the game outside the engine, read once, without its comment lines. The engine names
// shaders and prefixes, not content.
const std::vector<std::pair<std::string, std::string>>& sources() {
    static const auto files = [] {
        std::vector<std::pair<std::string, std::string>> read;
        const std::filesystem::path root = GAME_SOURCE_DIR;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const auto extension = entry.path().extension();
            const std::string file = std::filesystem::relative(entry.path(), root).string();
            if ((extension != ".cpp" && extension != ".h") || file.starts_with("engine/")) continue;
            // Blanked rather than dropped, so that line numbers stay right.
            std::string text;
            for (const std::string& line : split(readFile(entry.path()), '\n'))
                text += (trim(line).starts_with("//") ? std::string() : line) + '\n';
            read.emplace_back(file, std::move(text));
        }
        return read;
    }();
    return files;
}

std::vector<Named> inSources(const std::regex& pattern) {
    std::vector<Named> found;
    for (const auto& [file, text] : sources()) std::ranges::move(literals(text, file, pattern), back_inserter(found));
    return found;
}

bool served(const std::string& address) {
    if (address.ends_with(".png")) return assets().exists(Sprite::locate(address));
    return assets().exists(templateAddress(address));
}

class ShippedNames : public testing::Test {
protected:
    const GameHost host{{.firstScene = ""}};
};

TEST_F(ShippedNames, EveryAddressThatTheCodeWritesOutIsServed) {
    // Whole addresses only: those with a placeholder are made from the tables, whose own test checks them, and
    // those ending in a slash are folders.
    const std::regex address(R"re("((?:Assets|Art|UI|Sound|Scenes|SceneLoadUI|Resources)/[^"{}\s]*[^"{}\s/])")re");
    int checked = 0;
    for (const Named& named : inSources(address)) {
        // Some name a clip for each of two states.
        for (const std::string& one : split(named.name, ',')) {
            const std::string trimmed = trim(one);
            if (trimmed.find(' ') != std::string::npos) continue;  // words of a message about an address
            EXPECT_TRUE(served(trimmed)) << named.where << ": " << trimmed;
            ++checked;
        }
    }
    EXPECT_GT(checked, 80);  // the scan still finds the addresses
}

// The languages in which each text is written, by table and key: a text without its Chinese would fall back to
// the English one without a word.
using Written = std::map<std::pair<std::string, std::string>, std::set<std::string>>;

Written writtenTexts() {
    Written written;
    const std::regex text(R"re(<text((?:\s+[a-zA-Z-]+="[^"]*")*)\s*/?>)re");
    const std::regex attribute(R"re(([a-zA-Z-]+)="([^"]*)")re");
    for (const std::string& file : assets().list("Localization/")) {
        const std::string table = split(file, '/').at(1);
        const std::string xml = assets().read(file);
        for (auto entry = std::sregex_iterator(xml.begin(), xml.end(), text); entry != std::sregex_iterator();
             ++entry) {
            const std::string attributes = entry->str(1);
            std::string key;
            std::set<std::string> languages;
            for (auto one = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
                 one != std::sregex_iterator(); ++one) {
                if (one->str(1) == "key") {
                    key = one->str(2);
                } else {
                    languages.insert(one->str(1));
                }
            }
            written[{table, key}].insert(languages.begin(), languages.end());
        }
    }
    return written;
}

TEST_F(ShippedNames, EveryTextKeyOfTheCodeAndTheTemplatesIsWrittenInBothLanguages) {
    std::vector<Named> keys = inSources(
        std::regex(R"re((?:bindKey\([^,;()]+,|showToast\(|showTip\(|getValueWithKey\(|\.bind\()\s*"([^"]+)")re"));
    const std::size_t fromCode = keys.size();
    const std::regex key(R"re(\bkey="([^"]+)")re");
    for (const std::string& file : assets().list("")) {
        if (!file.ends_with(".prefab") && !file.ends_with(kSceneSuffix)) continue;
        std::ranges::move(literals(assets().read(file), file, key), back_inserter(keys));
    }
    EXPECT_GT(fromCode, 30u);  // the scan still finds the code's keys
    EXPECT_GT(keys.size() - fromCode, 150u);

    const Written written = writtenTexts();
    std::set<std::string> reported;
    for (const Named& named : keys) {
        // A template's own parameters stand for keys that its users give.
        if (named.name.find('$') != std::string::npos || !reported.insert(named.name).second) continue;
        const auto main = written.find({std::string(kMainTextTable), named.name});
        const auto loading = written.find({"loadingTextMesh", named.name});
        const auto found = main != written.end() ? main : loading;
        if (found == written.end()) {
            ADD_FAILURE() << named.where << ": no text \"" << named.name << "\"";
            continue;
        }
        for (const std::string& locale : Localization::locales())
            EXPECT_TRUE(found->second.contains(locale))
                << named.where << ": \"" << named.name << "\" has no " << locale;
    }
}

}  // namespace
}  // namespace game
