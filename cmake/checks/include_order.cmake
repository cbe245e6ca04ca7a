# cmake -DSOURCE_DIR=<src> -DMODULES=<m1;m2;...> -P include_order.cmake
#
# Every #include "<module>/..." in a file of src/<m>/ must name <m> itself or
# a module before it in MODULES (the build order): a library may use only the
# libraries built before it.  Lists every offending line and fails when there
# is one.
#
# A header in a folder named internal/ belongs to the folder above it: only
# files below that folder may include it ("sections/thinwalled/internal/x.h"
# from src/sections/thinwalled/ and its subfolders).
#
# REACHES narrows what a module may use of an earlier one: each entry
# "<module>|<used>|<folder>/" lets the files of src/<module>/ include from
# <used> only the headers below <folder>/ ("sections|dialogs|dialogs/files/":
# the section library reads the data files of the dialog toolkit, nothing
# else of it).
if(NOT SOURCE_DIR OR NOT MODULES)
  message(FATAL_ERROR
          "usage: cmake -DSOURCE_DIR=... -DMODULES=... [-DREACHES=...] -P include_order.cmake")
endif()

file(GLOB_RECURSE files LIST_DIRECTORIES false
     ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.hpp ${SOURCE_DIR}/*.c ${SOURCE_DIR}/*.cpp)
set(faults 0)
foreach(file IN LISTS files)
  file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
  string(REGEX MATCH "^[^/]+" module "${rel}")
  if(module STREQUAL rel)
    continue()  # a file directly in src/ belongs to no module
  endif()
  list(FIND MODULES ${module} own)
  if(own EQUAL -1)
    message(SEND_ERROR "${rel}: folder '${module}' is not in the build order")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "\"([^\"/]+)/" _ "${line}")
    set(used ${CMAKE_MATCH_1})
    list(FIND MODULES ${used} index)
    if(index GREATER own)
      string(STRIP "${line}" line)
      message(SEND_ERROR "${rel}: ${line} -- '${module}' may not use the later module '${used}'")
      math(EXPR faults "${faults} + 1")
    endif()
    foreach(reach IN LISTS REACHES)
      string(REPLACE "|" ";" reach "${reach}")
      list(GET reach 0 reach_module)
      list(GET reach 1 reach_used)
      list(GET reach 2 reach_folder)
      if(module STREQUAL reach_module AND used STREQUAL reach_used)
        string(FIND "${line}" "\"${reach_folder}" inside)
        if(inside EQUAL -1)
          string(STRIP "${line}" line)
          message(SEND_ERROR "${rel}: ${line} -- '${module}' may use of '${used}' only "
                             "${reach_folder}")
          math(EXPR faults "${faults} + 1")
        endif()
      endif()
    endforeach()
    string(REGEX MATCH "\"(.+)/internal/[^\"/]+\"" internal "${line}")
    if(internal)
      set(parent ${CMAKE_MATCH_1})
      string(FIND "${rel}" "${parent}/" at)
      if(NOT at EQUAL 0)
        string(STRIP "${line}" line)
        message(SEND_ERROR "${rel}: ${line} -- an internal header of '${parent}/' "
                           "is for the files below that folder only")
        math(EXPR faults "${faults} + 1")
      endif()
    endif()
  endforeach()
endforeach()
list(LENGTH files count)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the build order, an internal/ folder or a narrowed reach in ${count} files")
endif()
message(STATUS "${count} files include only their own or earlier modules")
