# hush_library(LIB SOURCES LINK_DEPS): a static library of our code, header-only when SOURCES is empty.
function(hush_library lib srcs link_deps)
  if(srcs)
    add_library(${lib} STATIC ${srcs})
    target_include_directories(${lib} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${lib} PUBLIC ${link_deps})
    target_compile_options(${lib} PRIVATE ${HUSH_WARNINGS})
    hush_use_pch(${lib} library)
    hush_use_unity(${lib})
  else()
    add_library(${lib} INTERFACE)
    target_include_directories(${lib} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${lib} INTERFACE ${link_deps})
  endif()
  set_property(GLOBAL APPEND PROPERTY HUSH_LIBRARIES ${lib})
endfunction()

# hush_test_program(NAME LIB DIR): DIR/**/*.cpp as the GoogleTest program NAME over LIB, when DIR has tests.
function(hush_test_program name lib dir)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT tests)
    return()
  endif()
  add_executable(${name} ${tests})
  target_link_libraries(${name} PRIVATE ${lib} hush_test_support GTest::gmock GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${HUSH_WARNINGS})
  target_compile_definitions(${name} PRIVATE HUSH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  hush_use_pch(${name} test)
  hush_use_unity(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                       WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                       PROPERTIES ENVIRONMENT "HUSH_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# hush_module(NAME DIR DEPS...)
# Builds DIR/*.cpp into the static library hush_NAME (header-only when there are no sources) and
# tests/DIR/*.cpp into the test program test_NAME. A folder that does not exist yet is skipped, so
# facilities can be added one at a time.
set(HUSH_WARNINGS -Wall -Wextra -Werror)

# Precompiled headers: the heavy third-party headers are parsed once per build instead of once per source.
# Two headers are built, one for the libraries and one for the test programs (which add GoogleTest and
# their own definitions); every other target reuses one of them, so the compile flags must stay the same
# for all targets of a kind. HUSH_PCH=OFF builds without.
option(HUSH_PCH "Use precompiled headers" ON)
set(HUSH_PCH_LIBRARY_HEADERS <nlohmann/json.hpp> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <functional> <memory> <string> <vector> <unordered_map> <map> <optional> <variant>)
set(HUSH_PCH_TEST_HEADERS ${HUSH_PCH_LIBRARY_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

function(hush_pch_hosts)
  if(NOT HUSH_PCH)
    return()
  endif()
  file(WRITE ${PROJECT_BINARY_DIR}/pch_host.cpp "// Builds the shared precompiled headers.\n")
  add_library(hush_pch_library STATIC ${PROJECT_BINARY_DIR}/pch_host.cpp)
  target_link_libraries(hush_pch_library PRIVATE fmt::fmt nlohmann_json::nlohmann_json glm::glm)
  target_compile_options(hush_pch_library PRIVATE ${HUSH_WARNINGS})
  target_precompile_headers(hush_pch_library PRIVATE ${HUSH_PCH_LIBRARY_HEADERS})
  add_library(hush_pch_test STATIC ${PROJECT_BINARY_DIR}/pch_host.cpp)
  target_link_libraries(hush_pch_test PRIVATE fmt::fmt nlohmann_json::nlohmann_json glm::glm GTest::gmock GTest::gtest)
  target_compile_options(hush_pch_test PRIVATE ${HUSH_WARNINGS})
  target_compile_definitions(hush_pch_test PRIVATE HUSH_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_precompile_headers(hush_pch_test PRIVATE ${HUSH_PCH_TEST_HEADERS})
endfunction()

# Unity builds: the sources of a library or test program are compiled a few at a time as one unit, so the
# headers they share are read and their templates instantiated once per batch instead of once per file.
# Within a batch the files share one anonymous namespace and any file-scope using-directive: helpers of
# two test files must not share a name. GCC takes the other sources of a batch for headers and warns that
# their coroutine frames and lambdas have internal linkage; that warning says nothing about the code.
# HUSH_UNITY=OFF compiles every file alone (it also shows a file that misses an include).
option(HUSH_UNITY "Build libraries and test programs as unity builds" ON)
set(HUSH_UNITY_BATCH 8 CACHE STRING "Sources per unity unit")
function(hush_use_unity target)
  if(HUSH_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HUSH_UNITY_BATCH})
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# hush_use_pch(TARGET library|test)
function(hush_use_pch target kind)
  if(HUSH_PCH)
    target_precompile_headers(${target} REUSE_FROM hush_pch_${kind})
  endif()
endfunction()

function(hush_module name dir)
  set(deps ${ARGN})
  set(lib hush_${name})
  if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${dir})
    return()
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  set(link_deps)
  foreach(d ${deps})
    if(TARGET hush_${d})
      list(APPEND link_deps hush_${d})
    elseif(TARGET ${d})
      list(APPEND link_deps ${d})
    elseif(NOT d MATCHES "^(engine|game)_")
      message(FATAL_ERROR "unknown dependency ${d} of ${name}")
    endif()
  endforeach()
  hush_library(${lib} "${srcs}" "${link_deps}")

  hush_test_program(test_${name} ${lib} tests/${dir})
endfunction()

# hush_game_area(AREA DEPS...)
# Builds game/AREA/**/*.cpp into the static library hush_game_AREA over the engine libraries in
# HUSH_ENGINE_LIBRARIES and the game areas DEPS (folder names), and tests/game/AREA/**/*.cpp into the test
# program test_game_AREA. .ci/check-includes reads these calls: an area includes only what it depends on.
function(hush_game_area area)
  set(lib hush_game_${area})
  set(link_deps ${HUSH_ENGINE_LIBRARIES})
  foreach(d ${ARGN})
    if(NOT TARGET hush_game_${d})
      message(FATAL_ERROR "game area ${area} depends on ${d}, which is not declared before it")
    endif()
    list(APPEND link_deps hush_game_${d})
  endforeach()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/${area}/*.cpp)
  hush_library(${lib} "${srcs}" "${link_deps}")

  hush_test_program(test_game_${area} ${lib} tests/game/${area})
endfunction()

# hush_game_tests(AREA LIBS...)
# Test fixtures may build a world from higher areas (a door test with a real player): the test program of
# AREA links these game areas too. Libraries stay layered; only the test programs see further.
function(hush_game_tests area)
  if(NOT TARGET test_game_${area})
    return()
  endif()
  foreach(d ${ARGN})
    target_link_libraries(test_game_${area} PRIVATE hush_game_${d})
  endforeach()
endfunction()
