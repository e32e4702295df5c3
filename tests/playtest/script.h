// Reads play scripts: one command a line, its words between blanks. Double quotes keep a word with blanks together,
// and a word that begins with # begins a comment. "include FILE" runs another script, found from this one's folder.
#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace playtest {

using Words = std::vector<std::string>;

// Gives each command to `run`, with its "file:line". An error ends the script, and has that place added to it.
void runScript(std::istream& script, const std::filesystem::path& name,
               const std::function<void(const Words&, const std::string& place)>& run, int depth = 0);

}  // namespace playtest
