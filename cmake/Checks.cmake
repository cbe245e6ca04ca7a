# Tests of the source tree itself: the conventions of CONTRIBUTING.md that a
# compiler does not enforce.
set(JD_CHECKS_DIR ${CMAKE_CURRENT_LIST_DIR}/checks)

# A module includes only itself and the modules before it in JD_MODULES;
# the sections reach the dialog toolkit only in its data files (files/).
add_test(NAME include_order
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src
                 "-DMODULES=${JD_MODULES}" "-DREACHES=sections|dialogs|dialogs/files/"
                 -P ${JD_CHECKS_DIR}/include_order.cmake)
# The check itself on a small tree: an internal/ header included from its
# parent folder's subfolder passes, from beside that folder or from another
# module it fails.
add_test(NAME include_order_internal_headers
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${JD_CHECKS_DIR}/fixtures/internal_headers
                 "-DMODULES=a;b" -P ${JD_CHECKS_DIR}/include_order.cmake)
set_tests_properties(include_order_internal_headers PROPERTIES
    PASS_REGULAR_EXPRESSION "a/outside.cpp: .*b/later.cpp: .*2 include\\(s\\) against"
    FAIL_REGULAR_EXPRESSION "inside.cpp")

# A narrowed reach: b may include of a only what lies below a/files/.
add_test(NAME include_order_narrow_reach
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${JD_CHECKS_DIR}/fixtures/narrow_reach
                 "-DMODULES=a;b" "-DREACHES=b|a|a/files/" -P ${JD_CHECKS_DIR}/include_order.cmake)
set_tests_properties(include_order_narrow_reach PROPERTIES
    PASS_REGULAR_EXPRESSION "b/outside.cpp: .*a/other.h.* only a/files/.*1 include\\(s\\) against"
    FAIL_REGULAR_EXPRESSION "inside.cpp")

# Every string or character literal with bytes outside ASCII carries the
# code-page-850 suffix (_cp, _cpv); without it UTF-8 reaches the print list.
add_executable(cp_literals ${JD_CHECKS_DIR}/cp_literals.cpp)
add_test(NAME cp_literals
         COMMAND cp_literals ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/data)

# Sources under src/ and tests/ are formatted with .clang-format (by
# scripts/format-tree).  Skipped where clang-format 14 is missing; off until
# the tree is formatted (-DJD_FORMAT_CHECK=OFF turns it off).
option(JD_FORMAT_CHECK "Run the format check of src/ and tests/" ON)
add_test(NAME format_check COMMAND ${PROJECT_SOURCE_DIR}/scripts/format-tree --check)
set_tests_properties(format_check PROPERTIES SKIP_RETURN_CODE 77)
if(NOT JD_FORMAT_CHECK)
  set_tests_properties(format_check PROPERTIES DISABLED TRUE)
endif()

# No function body in src/ is longer than 120 lines: a longer one is split
# at the named steps of its calculation.  Lists every longer one and fails;
# lists those over 100 lines too, without failing, as the next to split.
add_executable(function_length ${JD_CHECKS_DIR}/function_length.cpp)
add_test(NAME function_length
         COMMAND function_length --list 100 --fail 120 ${PROJECT_SOURCE_DIR}/src)
# The check itself on a fixture: a constructor with a braced initialiser
# list and a function with lambdas count, an initialiser table and braces in
# strings and comments do not.
add_test(NAME function_length_fixture
         COMMAND function_length 150 ${JD_CHECKS_DIR}/fixtures/function_length)
set_tests_properties(function_length_fixture PROPERTIES PASS_REGULAR_EXPRESSION
    "fixture.cpp:170: Widget: 152 lines\n[^\n]*fixture.cpp:326: Long_With_Lambdas: 156 lines\n2 function")
# A listed function (over --list, within the limit) is marked and does not
# count to the failing ones.
add_test(NAME function_length_fixture_list
         COMMAND function_length --list 140 --fail 153 ${JD_CHECKS_DIR}/fixtures/function_length)
set_tests_properties(function_length_fixture_list PROPERTIES PASS_REGULAR_EXPRESSION
    "Widget: 152 lines \\(listed\\)\n[^\n]*Long_With_Lambdas: 156 lines\n1 function\\(s\\) over 140 lines, listed only\n1 function\\(s\\) over 153")
