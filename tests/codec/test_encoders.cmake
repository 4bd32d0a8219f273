# Test-only encoders and plain reference decoders of both block formats, for
# the unit tests, the fuzz targets and the benchmarks; included from each.
include_guard(GLOBAL)

add_library(huffman_test_encoder STATIC ${CMAKE_CURRENT_LIST_DIR}/huffman_test_encoder.cpp)
target_include_directories(huffman_test_encoder PUBLIC ${CMAKE_CURRENT_LIST_DIR})
quillet_warnings(huffman_test_encoder)

add_library(lz_test_encoder STATIC ${CMAKE_CURRENT_LIST_DIR}/lz_test_encoder.cpp)
target_include_directories(lz_test_encoder PUBLIC ${CMAKE_CURRENT_LIST_DIR})
quillet_warnings(lz_test_encoder)

add_library(codec_reference_decoders STATIC ${CMAKE_CURRENT_LIST_DIR}/reference_decoders.cpp)
target_include_directories(codec_reference_decoders PUBLIC ${CMAKE_CURRENT_LIST_DIR} ${PROJECT_SOURCE_DIR})
quillet_warnings(codec_reference_decoders)
