# Checks that quillet_lite carries nothing of the preview: no symbol of the
# preview's code or of libsquish, and no libsquish among its shared libraries
# (on Linux, and quillet_lite.exe for Windows).
# Usage: cmake -DNM=<nm> -DOBJDUMP=<objdump> -DPROGRAM=<quillet_lite> -P check_lite.cmake
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${PROGRAM}")
endif()
foreach(pattern "quillet::preview::" "squish::" "D3DRoot" "D3DTexture")
  string(FIND "${symbols}" "${pattern}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} holds symbols of the preview: ${pattern}")
  endif()
endforeach()

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM} OUTPUT_VARIABLE headers RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} failed on ${PROGRAM}")
endif()
# ELF programs name their libraries in NEEDED lines, Windows ones in DLL Name.
if(headers MATCHES "(NEEDED|DLL Name:) +[^\n]*squish")
  message(FATAL_ERROR "${PROGRAM} needs libsquish")
endif()
message(STATUS "${PROGRAM}: nothing of the preview")
