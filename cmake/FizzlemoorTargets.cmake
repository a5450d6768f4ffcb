# Helpers that turn the source tree into targets: one library per layer, one test binary per test folder.

function(fz_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports impossible overlaps inside std::string concatenation at -O3 (its bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A layer is every .cpp under its folder; headers are included as "engine/...", "morvix/..." and so on.
function(fz_add_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
    fz_warnings(${name})
  else()
    # A layer still being written has only headers.
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} ${scope} ${ARGN})
endfunction()

# Each folder under tests/ that holds .cpp files becomes one GoogleTest binary named after its path
# (tests/engine/scene -> test_engine_scene), linked against the layer the folder mirrors.
function(fz_add_tests root)
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*.cpp")
  list(FILTER test_sources EXCLUDE REGEX "/fixtures/")
  set(dirs "")
  foreach(src ${test_sources})
    get_filename_component(dir "${src}" DIRECTORY)
    list(APPEND dirs "${dir}")
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(dir ${dirs})
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}/${root}" "${dir}")
    string(REPLACE "/" "_" suffix "${rel}")
    set(target "test_${suffix}")
    file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
    add_executable(${target} ${sources})
    string(REGEX MATCH "^[^/]+" layer "${rel}")
    if(layer STREQUAL "engine")
      set(lib fz_engine)
    elseif(layer STREQUAL "native")
      set(lib fz_native)
    elseif(layer STREQUAL "morvix")
      set(lib fz_morvix)
    else()
      set(lib fz_app)
    endif()
    target_link_libraries(${target} PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    target_compile_definitions(${target} PRIVATE
      FZ_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures" FZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    # Scenario and tool tests run the built game (and the generated resources it depends on) as a process.
    if(layer STREQUAL "scenario" OR layer STREQUAL "tools")
      target_compile_definitions(${target} PRIVATE FZ_BINARY="$<TARGET_FILE:fizzlemoor>")
      add_dependencies(${target} fizzlemoor)
    endif()
    fz_warnings(${target})
    gtest_discover_tests(${target} WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}" DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
  endforeach()
endfunction()

# Each bench/*.cpp is one Google Benchmark binary (bench/engine_bench.cpp -> bench_engine).
function(fz_add_benchmarks root)
  file(GLOB bench_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*.cpp")
  foreach(src ${bench_sources})
    get_filename_component(stem "${src}" NAME_WE)
    string(REGEX REPLACE "_bench$" "" stem "${stem}")
    add_executable(bench_${stem} ${src})
    target_link_libraries(bench_${stem} PRIVATE fz_app benchmark::benchmark)
    target_include_directories(bench_${stem} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
    target_compile_definitions(bench_${stem} PRIVATE FZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    fz_warnings(bench_${stem})
  endforeach()
endfunction()

# Each fuzz/<name>_fuzz.cpp also builds with the ordinary compiler as a replayer of the inputs the fuzzers once
# failed on (fuzz/regressions/<name>/) and of its seeds (fuzz/corpus/<name>/), so ctest keeps mended faults mended.
function(fz_add_fuzz_replays root)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*_fuzz.cpp")
  foreach(src ${fuzz_sources})
    get_filename_component(stem "${src}" NAME_WE)
    string(REGEX REPLACE "_fuzz$" "" name "${stem}")
    add_executable(fuzz_replay_${name} ${src} "${CMAKE_SOURCE_DIR}/${root}/replay_main.cpp")
    target_link_libraries(fuzz_replay_${name} PRIVATE fz_app)
    target_compile_definitions(fuzz_replay_${name} PRIVATE FZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    fz_warnings(fuzz_replay_${name})
    add_test(NAME fuzz_replay.${name}
             COMMAND fuzz_replay_${name} "${CMAKE_SOURCE_DIR}/${root}/regressions/${name}"
                     "${CMAKE_SOURCE_DIR}/${root}/corpus/${name}"
             WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
  endforeach()
endfunction()
