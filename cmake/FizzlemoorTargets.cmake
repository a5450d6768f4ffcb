# Helpers that turn the source tree into targets: one library per layer, one test binary per test folder.

function(fz_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports impossible overlaps inside std::string concatenation at -O3 (its bug 105329).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A layer is every .cpp under its folder; headers are included as "engine/...", "morvix/..." and so on. Each layer
# has an include root of its own in the build tree, holding only a link to its folder: a target sees its own root
# and, through what it links, the roots of the layers below, so including a header of a layer above fails to compile.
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
  get_filename_component(leaf "${dir}" NAME)
  set(root "${CMAKE_BINARY_DIR}/include_roots/${name}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${dir}" "${root}/${leaf}" SYMBOLIC)
  target_include_directories(${name} ${scope} "${root}")
  target_link_libraries(${name} ${scope} ${ARGN})
endfunction()

# Probes that a layer cannot include a header of a layer above it: each is compiled on request by a test, with the
# flags and include roots of the layer's own sources, and must stop at that include. A control per layer includes
# its own header and one from below, so the probes fail for the include and nothing else.
function(fz_add_layer_probes)
  set(probe_dir "${CMAKE_BINARY_DIR}/layer_probes")
  # layer, header it may not include
  set(upward
    "fz_engine|morvix/log.h" "fz_engine|native/native_bridge.h" "fz_engine|app/global_var.h"
    "fz_native|morvix/log.h" "fz_native|app/global_var.h"
    "fz_morvix|native/native_bridge.h" "fz_morvix|app/global_var.h")
  # layer, header of its own, header from below
  set(allowed
    "fz_engine|engine/base/vec2.h|engine/base/types.h"
    "fz_native|native/native_bridge.h|engine/base/vec2.h"
    "fz_morvix|morvix/log.h|engine/base/vec2.h"
    "fz_app|app/global_var.h|morvix/log.h")
  foreach(entry IN LISTS upward allowed)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 layer)
    list(REMOVE_AT fields 0)
    list(JOIN fields "_" stem)
    string(REGEX REPLACE "[/.]" "_" stem "${layer}_${stem}")
    set(source "${probe_dir}/${stem}.cpp")
    set(content "")
    foreach(header IN LISTS fields)
      string(APPEND content "#include \"${header}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT "${source}" CONTENT "${content}")
    add_library(probe_${stem} OBJECT EXCLUDE_FROM_ALL "${source}")
    target_link_libraries(probe_${stem} PRIVATE ${layer})
    fz_warnings(probe_${stem})
    list(LENGTH fields count)
    string(REPLACE "fz_" "" short "${layer}")
    if(count EQUAL 1)
      set(test_name "Layers.${short}_cannot_include_${fields}")
    else()
      set(test_name "Layers.${short}_includes_its_own_and_lower_headers")
    endif()
    add_test(NAME "${test_name}" COMMAND "${CMAKE_COMMAND}" --build "${CMAKE_BINARY_DIR}" --target probe_${stem})
    # The probes build in the shared build tree: one at a time.
    set_tests_properties("${test_name}" PROPERTIES RESOURCE_LOCK build_tree)
    if(count EQUAL 1)
      set_tests_properties("${test_name}" PROPERTIES PASS_REGULAR_EXPRESSION "${fields}: No such file or directory")
    endif()
  endforeach()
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

# Each bench/*.cpp is one Google Benchmark binary (bench/engine_bench.cpp -> bench_engine), linked with what they
# share (bench/support/). With the tests on, ctest also runs each once in its smoke mode (one iteration, no timing
# read), so a benchmark that stops running fails the suite.
function(fz_add_benchmarks root)
  file(GLOB support_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/support/*.cpp")
  add_library(fz_bench_support STATIC ${support_sources})
  target_link_libraries(fz_bench_support PUBLIC fz_app benchmark::benchmark)
  target_include_directories(fz_bench_support PUBLIC "${CMAKE_SOURCE_DIR}/${root}" "${CMAKE_SOURCE_DIR}/tests")
  target_compile_definitions(fz_bench_support PUBLIC FZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  fz_warnings(fz_bench_support)
  file(GLOB bench_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${root}/*.cpp")
  foreach(src ${bench_sources})
    get_filename_component(stem "${src}" NAME_WE)
    string(REGEX REPLACE "_bench$" "" stem "${stem}")
    add_executable(bench_${stem} ${src})
    target_link_libraries(bench_${stem} PRIVATE fz_bench_support)
    fz_warnings(bench_${stem})
    if(FZ_BUILD_TESTS)
      add_test(NAME bench_smoke.${stem} COMMAND bench_${stem} WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
      set_tests_properties(bench_smoke.${stem} PROPERTIES ENVIRONMENT FZ_BENCH_SMOKE=1 TIMEOUT 600)
    endif()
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
