# Sources below a subfolder that has a CMakeLists.txt of its own belong to
# the library that folder builds, not to the module's.
function(jd_drop_own_subfolders var)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(kept)
  foreach(src IN LISTS ${var})
    set(own TRUE)
    foreach(l IN LISTS lists)
      get_filename_component(dir ${l} DIRECTORY)
      string(FIND "${src}" "${dir}/" at)
      if(at EQUAL 0)
        set(own FALSE)
      endif()
    endforeach()
    if(own)
      list(APPEND kept ${src})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# jd_module(<name> [DEPS <earlier modules or libraries>...])
# One static library per folder of src/, built from every .cpp/.c in it.
function(jd_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  # Program entry points (main_<program>.cpp) are not part of the library.
  list(FILTER srcs EXCLUDE REGEX "/main_[^/]*\\.cpp$")
  jd_drop_own_subfolders(srcs)
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tests_generated/jd_test_paths.h
     CONTENT "#pragma once\n#define JD_SOURCE_DIR \"@PROJECT_SOURCE_DIR@\"\n#define JD_DATA_DIR \"@PROJECT_BINARY_DIR@/data\"\n"
     @ONLY)

# jd_sanitizer_options(<target>): in a sanitizer build, the heap and leak
# options of tests/sanitizer_options.cpp built into a test program or a
# program the tests and the examples start (they run with an environment of
# their own, so LSAN_OPTIONS would not reach them).
function(jd_sanitizer_options target)
  if(JD_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitizer_options.cpp)
  endif()
endfunction()

# GoogleTest's header, precompiled once for every test program: each suite
# reuses it (REUSE_FROM), so a build holds one precompiled header of some
# 90 MB instead of one per suite.  Its flags are those of the test programs
# (jd_tests), which the reuse needs.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tests_generated/jd_test_pch.cpp
     CONTENT "// The precompiled GoogleTest header of the test programs.\n" @ONLY)
add_library(jd_test_pch OBJECT ${PROJECT_BINARY_DIR}/tests_generated/jd_test_pch.cpp)
target_link_libraries(jd_test_pch PRIVATE GTest::gtest)
target_compile_options(jd_test_pch PRIVATE -O0 -g1)
target_precompile_headers(jd_test_pch PRIVATE <gtest/gtest.h>)

# jd_tests(<module> [DEPS ...]): one GoogleTest executable tests_<module>
# from every .cpp of tests/<module>/.
function(jd_tests module)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  jd_drop_own_subfolders(srcs)
  if(NOT srcs)
    return()
  endif()
  add_executable(tests_${module} ${srcs})
  # The source and data paths come from a generated header, not from -D flags:
  # only the few tests that include it differ between two checkouts, so the
  # compiler cache serves the rest of a second working copy.
  target_include_directories(tests_${module} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
      ${PROJECT_BINARY_DIR}/tests_generated)
  target_link_libraries(tests_${module} PRIVATE ${module} ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  jd_sanitizer_options(tests_${module})
  # The code under test lives in the libraries, which keep the build type's
  # flags (and the plain build's -O2 flow warnings); the test programs are
  # built at -O0 with line tables, which halves the cost of compiling the
  # test macros.  GoogleTest's header, most of what a test file then costs,
  # is parsed once for all suites (the precompiled header of jd_test_pch).
  target_compile_options(tests_${module} PRIVATE -O0 -g1)
  target_precompile_headers(tests_${module} REUSE_FROM jd_test_pch)
  # The module's name as a label selects its suite (ctest -L), as the
  # sanitizer run of the readers does.
  gtest_discover_tests(tests_${module}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 60
      TEST_FILTER "-${JD_OUT_OF_MEMORY_TESTS}"
      PROPERTIES ENVIRONMENT "JD_SOURCE_DIR=${PROJECT_SOURCE_DIR}" LABELS ${module})
  gtest_discover_tests(tests_${module}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 60
      TEST_FILTER "${JD_OUT_OF_MEMORY_TESTS}"
      TEST_LIST tests_${module}_out_of_memory
      PROPERTIES ENVIRONMENT "JD_SOURCE_DIR=${PROJECT_SOURCE_DIR}" LABELS no_sanitizer)
endfunction()

# Death tests that exhaust the heap on purpose (a gtest filter).  They carry
# the CTest label no_sanitizer: under the address sanitizer an allocation
# beyond the heap is reported and aborts instead of reaching the program's
# out-of-memory exit, so the sanitizer run leaves them out (ctest -LE
# no_sanitizer).
set(JD_OUT_OF_MEMORY_TESTS
    "OutOfMemoryDeathTest.*:CountedMemoryDeathTest.Exhaustion*:DwqbModelDeathTest.FailedAllocation*:TableEditorMemory.*")

# The program folder: jointdesign, jointview and oliview with the modules
# they load (libjd_gtk.so, libjd_draw.so) stand together in <build>/bin, the
# folder that EXEC names when the design program runs (it starts jointview
# from there).
set(JD_PROGRAM_DIR ${PROJECT_BINARY_DIR}/bin)

# jd_program(<target>): the program is built into the program folder.
function(jd_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${JD_PROGRAM_DIR})
endfunction()

# jd_text_order(<target>): the program is linked by lld (Debian package lld)
# with its functions, read-only tables and variables in the order of
# cmake/text-order.txt (`make text-order`): what the bare start uses first,
# then what the refreshes of the example positions use, so that a refresh
# pages in some 1.5 MB of the program text (the inclined end plate 24 page
# faults of the 64 kB the kernel maps at a time) instead of pieces of all of
# its 4.8 MB (55 faults), and the small variables of a refresh lie
# together (the same refresh 42 faults in .data and .bss, not 62).  The
# order changes only where the code and the data lie, never what they do:
# a name the list lacks or no longer holds costs only speed, and without
# lld the program is linked by the default linker.
find_program(JD_LLD NAMES ld.lld)
set(JD_TEXT_ORDER ${PROJECT_SOURCE_DIR}/cmake/text-order.txt)
function(jd_text_order target)
  if(NOT JD_LLD OR NOT EXISTS ${JD_TEXT_ORDER})
    return()
  endif()
  target_link_options(${target} PRIVATE -fuse-ld=lld "LINKER:--symbol-ordering-file=${JD_TEXT_ORDER}"
                      "LINKER:--no-warn-symbol-ordering")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${JD_TEXT_ORDER})
endfunction()

# jd_loaded_module(<name> SOURCES <module sources>... LIBRARIES <libraries>...
#                  LOADER <loader library> LOADER_SOURCES <sources>...)
# A module lib<name>.so that the programs open on first use, and the static
# library of its loader, which finds the module beside the program or, as
# JD_MODULE_PATH, where the build put it.  The module takes the platform's
# symbols from the program (jd_link_window_system) and binds its own
# definitions first (-Bsymbolic), so that its entry points do not reach the
# loader's functions of the same names in the program.
function(jd_loaded_module name)
  cmake_parse_arguments(ARG "" "LOADER" "SOURCES;LIBRARIES;LOADER_SOURCES" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  target_link_options(${name} PRIVATE "LINKER:-Bsymbolic")
  set_target_properties(${name} PROPERTIES PREFIX "lib" OUTPUT_NAME ${name}
                        LIBRARY_OUTPUT_DIRECTORY ${JD_PROGRAM_DIR})

  add_library(${ARG_LOADER} STATIC ${ARG_LOADER_SOURCES})
  target_include_directories(${ARG_LOADER} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${ARG_LOADER} PRIVATE JD_MODULE_PATH="$<TARGET_FILE:${name}>")
  target_link_libraries(${ARG_LOADER} PUBLIC platform)
  add_dependencies(${ARG_LOADER} ${name})
endfunction()
