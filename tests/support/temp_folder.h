// A folder of a test's own, removed with all in it when the test ends.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    std::string read(const std::filesystem::path& file) const;
    // Makes the folders on the way.
    void write(const std::filesystem::path& file, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

}  // namespace engine
