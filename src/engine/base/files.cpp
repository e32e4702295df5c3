/*
 * Reads a file whole by its size, and replaces one by renaming a finished draft over it.
 */
#include "engine/base/files.h"

#include <fstream>

#include "engine/base/error.h"

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> tryReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since it was measured comes up short and gives none.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void writeFileAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    // Beside the target, so the rename need not cross file systems.
    const fs::path draft = fs::path(path) += ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a late write error shows before the old file is replaced.
    file.close();
    if (file) fs::rename(draft, path, error);
    if (file && !error) return;
    fs::remove(draft, error);
    fail("can't write {}", path.string());
}

}  // namespace engine
