# cmake -DNM=<nm> -DMODULES=<module>,<module>... -DOUT=<list> -P ModuleImports.cmake
#
# The dynamic list of a program that loads the modules: every symbol a
# module takes from outside without a version (the C library's carry one),
# which is what the program must export for it.  The program exports only
# these, not its whole symbol table: the loader then has far fewer symbols
# to hash and page in at every start.  The list is rewritten only when it
# changes, so that the programs are not linked again for nothing.
string(REPLACE "," ";" modules "${MODULES}")
set(names "")
foreach(module IN LISTS modules)
  execute_process(COMMAND ${NM} -D --undefined-only ${module} OUTPUT_VARIABLE out
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} cannot read ${module}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(REGEX REPLACE "^[Uw] +" "" name "${line}")
    if(name STREQUAL "" OR name STREQUAL line OR name MATCHES "@")
      continue()
    endif()
    list(APPEND names "${name}")
  endforeach()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
set(text "{\n")
foreach(name IN LISTS names)
  string(APPEND text "  ${name};\n")
endforeach()
string(APPEND text "};\n")
file(WRITE "${OUT}.new" "${text}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
