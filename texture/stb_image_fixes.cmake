# The stb_image of Debian 12 (libstb-dev 0.0~git20220908) trusts the counts of
# a JPEG Huffman table: a table of more than 256 codes makes it write past the
# table, and the picture reader hands it files from anywhere. Later versions of
# stb refuse such a table. Until Debian's does, the header is copied into the
# build tree with that refusal added, and the copy is the one compiled; a header
# that already refuses is copied as it is.
#
# Sets QUILLET_STB_FIXED_INCLUDE_DIR, the folder of the copy, to be searched
# before QUILLET_STB_INCLUDE_DIR.

set(stb_original ${QUILLET_STB_INCLUDE_DIR}/stb_image.h)
set(QUILLET_STB_FIXED_INCLUDE_DIR ${CMAKE_CURRENT_BINARY_DIR}/stb_fixed)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${stb_original})
file(READ ${stb_original} stb_text)

string(REGEX MATCH "if *\\(n *> *256\\)" stb_refuses "${stb_text}")
if(NOT stb_refuses)
  # In the table segment, after the 16 counts are summed into n and before a
  # table is built from them.
  set(stb_counts_read "            L -= 17;\n            if (tc == 0) {")
  string(FIND "${stb_text}" "${stb_counts_read}" stb_at)
  if(stb_at EQUAL -1)
    message(FATAL_ERROR "${stb_original}: the JPEG Huffman table code is not where it was expected; "
                        "see texture/stb_image_fixes.cmake")
  endif()
  string(REPLACE "${stb_counts_read}"
         "            if (n > 256) return stbi__err(\"bad DHT header\",\"Corrupt JPEG\");\n${stb_counts_read}"
         stb_text "${stb_text}")
endif()

# Written only when it changed, so that a new configure compiles nothing again.
set(stb_fixed ${QUILLET_STB_FIXED_INCLUDE_DIR}/stb_image.h)
set(stb_old_text "")
if(EXISTS ${stb_fixed})
  file(READ ${stb_fixed} stb_old_text)
endif()
if(NOT stb_old_text STREQUAL stb_text)
  file(WRITE ${stb_fixed} "${stb_text}")
endif()
