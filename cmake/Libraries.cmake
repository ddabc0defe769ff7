# The system libraries, and `common`: what every target may use, with its precompiled headers.
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(HostLibraries REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 egl freetype2 sqlite3)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common PUBLIC _REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
target_link_libraries(common PUBLIC fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
target_precompile_headers(common PRIVATE ${SHELFWISE_COMMON_HEADERS})
