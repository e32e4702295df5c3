/*
 * Makes a uniquely named folder under the system's temporary one and reads and writes whole files
 * by paths relative to it.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/base/error.h"

namespace engine {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "bramblegate-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `pattern` holds the real name only afterwards.
    if (!mkdtemp(pattern.data())) fail("cannot make the folder {}", pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::read(const std::filesystem::path& file) const {
    std::ifstream in(path_ / file, std::ios::binary);
    if (!in) fail("there is no file {}", file.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void TempFolder::write(const std::filesystem::path& file, const std::string& bytes) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << bytes;
}

}  // namespace engine
