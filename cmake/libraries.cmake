find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(NATIVE REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer freetype2 harfbuzz sqlite3 pugixml libcurl libcrypto imgui stb tbb icu-i18n icu-uc)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

# What every file of the project is compiled with.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT)
target_link_libraries(common INTERFACE fmt::fmt Threads::Threads)

set(PRECOMPILED_HEADERS
    <algorithm> <array> <charconv> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <numeric> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>)
