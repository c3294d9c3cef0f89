# Developer and test builds link the game's libraries as shared objects: each
# of the many test executables then links in seconds and stays small, where a
# static copy of the whole game in every one of them cost gigabytes of disk
# and of memory per link. Release keeps one static executable.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(_shared_default OFF)
else()
  set(_shared_default ON)
endif()
option(GAME_SHARED_LIBS "Link the game's own libraries as shared objects" ${_shared_default})
if(GAME_SHARED_LIBS)
  set(GAME_LIBRARY_TYPE SHARED)
else()
  set(GAME_LIBRARY_TYPE STATIC)
endif()

# Links are the memory-hungry jobs: run only as many at once as the machine's
# memory allows (about 3 GiB each), whatever the number of compile jobs.
cmake_host_system_information(RESULT _mem_mib QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR _link_jobs "${_mem_mib} / 3072")
if(_link_jobs LESS 1)
  set(_link_jobs 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS game_link_pool=${_link_jobs})
set(CMAKE_JOB_POOL_LINK game_link_pool)

# Warning, sanitizer and definition settings shared by every target of ours.
add_library(project_options INTERFACE)
# (-Wshadow=local is GCC's spelling; clang builds the fuzz targets only.)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
  -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(WERROR)
  target_compile_options(project_options INTERFACE -Werror)
  # At -O2 and above GCC 12 reports overlapping copies inside inlined
  # std::string concatenation and unset std::optional payloads that cannot
  # happen; keep the warnings, not the failure.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(project_options INTERFACE -Wno-error=restrict -Wno-error=maybe-uninitialized)
  endif()
endif()
if(SANITIZE)
  target_compile_options(project_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
# The fuzz targets' build: every library of ours with the fuzzer's coverage
# and the sanitizers; only the fuzz executables link libFuzzer's main.
if(FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "FUZZ=ON needs clang (CXX=clang++); scripts/fuzz configures it")
  endif()
  target_compile_options(project_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
# The source tree's assets folder is known to one file of the engine and one of
# the tests' support only: a checkout's absolute path on every command line
# would keep a compiler cache from serving two checkouts of the same code.
set(GAME_SOURCE_ASSETS_DEFINE GAME_SOURCE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
target_compile_definitions(project_options INTERFACE
  GAME_VERSION="${PROJECT_VERSION}"
  $<$<BOOL:${DEV_TOOLS}>:GAME_DEV_TOOLS=1>)
# Stack texts for logged exceptions need the symbols of the executable.
target_link_options(project_options INTERFACE -rdynamic)

# Adds every source below DIR (recursively) to TARGET.
function(add_sources_below target dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  target_sources(${target} PRIVATE ${_sources})
endfunction()

# Drops the target's sources whose path contains `fragment`.
function(exclude_sources target fragment)
  get_target_property(_sources ${target} SOURCES)
  list(FILTER _sources EXCLUDE REGEX "${fragment}")
  set_property(TARGET ${target} PROPERTY SOURCES ${_sources})
endfunction()

# A library whose folders hold no sources yet still needs one translation unit.
function(ensure_sources target)
  get_target_property(_sources ${target} SOURCES)
  if(NOT _sources)
    set(_empty "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
    file(WRITE "${_empty}" "")
    target_sources(${target} PRIVATE "${_empty}")
  endif()
endfunction()
