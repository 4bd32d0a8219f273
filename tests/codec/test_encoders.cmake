# Test-only encoders of both block formats, for the unit tests, the fuzz
# targets (seeds) and the benchmarks; included from each of them.
include_guard(GLOBAL)

add_library(huffman_test_encoder STATIC ${CMAKE_CURRENT_LIST_DIR}/huffman_test_encoder.cpp)
target_include_directories(huffman_test_encoder PUBLIC ${CMAKE_CURRENT_LIST_DIR})
quillet_warnings(huffman_test_encoder)

add_library(lz_test_encoder STATIC ${CMAKE_CURRENT_LIST_DIR}/lz_test_encoder.cpp)
target_include_directories(lz_test_encoder PUBLIC ${CMAKE_CURRENT_LIST_DIR})
quillet_warnings(lz_test_encoder)
