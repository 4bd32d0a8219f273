# Checks that quillet_lite carries nothing of the preview: no symbol of the
# preview's code. (libsquish it does link: the core compresses imported
# pictures into DXT blocks with it, and the PNG export decodes them.)
# Usage: cmake -DNM=<nm> -DOBJDUMP=<objdump> -DPROGRAM=<quillet_lite> -P check_lite.cmake
execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${PROGRAM}")
endif()
foreach(pattern "quillet::preview::" "D3DRoot" "D3DTexture" "D3DSwapChain" "PreviewWindow")
  string(FIND "${symbols}" "${pattern}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${PROGRAM} holds symbols of the preview: ${pattern}")
  endif()
endforeach()

message(STATUS "${PROGRAM}: nothing of the preview")
