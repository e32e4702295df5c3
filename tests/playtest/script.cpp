/*
 * Splits a script into lines and each line into words, then recurses into an included file or
 * hands the words to the caller's function. An error climbs back through the including scripts,
 * and each adds its own file and line in front.
 */
#include "playtest/script.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/base/error.h"

namespace playtest {
namespace {

constexpr int kDeepestInclude = 16;

Words wordsOf(const std::string& line) {
    Words words;
    std::istringstream stream(line);
    // Looking for # before each word leaves one inside a word alone: `tap a#b # why` gives "tap"
    // and "a#b".
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
    return words;
}

}  // namespace

void runScript(std::istream& script, const std::filesystem::path& name,
               const std::function<void(const Words&, const std::string& place)>& run, int depth) {
    if (!script) engine::fail("can't read {}", name.string());
    // The top script has depth 0, so a chain of 17 nested includes fails, whether or not it is a
    // cycle.
    if (depth > kDeepestInclude) engine::fail("{} includes itself", name.string());
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        const std::string place = fmt::format("{}:{}", name.filename().string(), ++number);
        const Words words = wordsOf(line);
        try {
            if (words.size() == 2 && words[0] == "include") {
                const std::filesystem::path path = name.parent_path() / words[1];
                std::ifstream included(path);
                runScript(included, path, run, depth + 1);
            } else if (!words.empty()) {
                run(words, place);
            }
        } catch (const std::exception& error) {
            engine::fail("{}: {}", place, error.what());
        }
    }
}

}  // namespace playtest
