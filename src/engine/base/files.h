// Whole files, read and written in one go.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// None when the file is missing or cannot be read.
std::optional<std::string> tryReadFile(const std::filesystem::path& path);

// A reader finds the old bytes or the new ones, never a part. Missing folders are made.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace engine
