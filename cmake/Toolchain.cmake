# The language level, warnings and sanitizers, and what keeps builds quick.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave members out on purpose.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports these falsely inside the standard library once it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
  add_compile_options("$<$<CONFIG:Release>:-Wno-array-bounds;-Wno-stringop-overflow;-Wno-stringop-overread>")
endif()
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)

if(SHELFWISE_SANITIZE)
  add_compile_options(-fsanitize=${SHELFWISE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${SHELFWISE_SANITIZE} -no-pie)
endif()
if(SHELFWISE_SANITIZE MATCHES "undefined" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 loses the vptr check's pointer across a co_await. The others put a record at every member access, which
  # tripled the programs' size; the address sanitizer still reports a null access.
  add_compile_options(-fno-sanitize=vptr,null,alignment --param=asan-globals=0)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

set(SHELFWISE_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector> <any> <fmt/format.h> <glm/glm.hpp>
    <glm/gtc/quaternion.hpp>)

# Every .cpp under the folder, except the main.cpp files that make programs.
function(shelfwise_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A library of a folder's sources (or of headers alone) that links the remaining arguments.
function(shelfwise_library name folder)
  shelfwise_sources(sources ${folder})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE common ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC common ${ARGN})
  if(name STREQUAL "engine")
    # The frame loop is optimised in every preset, so that tests under the sanitizers stay quick.
    target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
    target_precompile_headers(${name} PRIVATE ${SHELFWISE_COMMON_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM common)
  endif()
endfunction()
