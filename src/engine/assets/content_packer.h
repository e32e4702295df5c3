// Makes a content release for the update server out of a content folder.
#pragma once

#include "engine/assets/catalog.h"

#include <filesystem>
#include <string>

namespace engine {

// Writes one bundle for each top-level folder of `content`, and "catalog.xml", into `release`.
// `baseUrl` is where that folder will be served; it may hold the version placeholder.
Catalog packContent(const std::filesystem::path& content, const std::filesystem::path& release,
                    const std::string& baseUrl);

}  // namespace engine
