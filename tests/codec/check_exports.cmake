# Checks that the shared library exports exactly the four operations.
# Usage: cmake -DNM=<nm> -DLIBRARY=<libvrakcodec.so> -P check_exports.cmake
#
# `nm -D --defined-only` may also list symbols that the linker adds to every
# shared library (_init, _fini, _edata, _end, __bss_start); they are not ours
# and are left out of the comparison.
execute_process(COMMAND ${NM} -D --defined-only ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(found "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* *[A-Za-z] ([^ @]+)")
    set(name "${CMAKE_MATCH_1}")
    if(NOT name MATCHES "^(_init|_fini|_edata|_end|__bss_start)$")
      list(APPEND found "${name}")
    endif()
  endif()
endforeach()
list(SORT found)
set(expected Compress Decompress Decompress2 DecompressHuff)
if(NOT found STREQUAL expected)
  message(FATAL_ERROR "exports are '${found}', expected '${expected}'")
endif()
message(STATUS "exports: ${found}")
