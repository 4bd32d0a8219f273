// The shared library as the programs meet it: loaded by file name from the
// program's folder, its operations bound by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "codec/vrakcodec.h"
#include "common/platform/shared_library.h"
#include "huffman_test_encoder.h"

namespace quillet::test_support {
namespace {

using ::testing::ElementsAre;

// Each test loads the library afresh; if that fails, the fatal assertion in SetUp keeps the test
// body from running.
class CodecLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    library_ = platform::SharedLibrary::Load(platform::SharedLibraryFileName("vrakcodec"));
    ASSERT_TRUE(library_.IsLoaded());
  }

  vrak_operation Operation(const char* name) const {
    return reinterpret_cast<vrak_operation>(library_.Symbol(name));
  }

  // Calls the operation, copies the result out and then frees it. A null and an empty array both
  // return empty Bytes, so callers that must tell them apart pass isNull.
  static Bytes Run(vrak_operation operation, const Bytes& input, bool* isNull = nullptr) {
    vrak_array* result = operation(input.data(), input.size());
    if (isNull != nullptr) *isNull = result == nullptr;
    if (result == nullptr) return {};
    // One allocation: the bytes follow the header directly.
    EXPECT_EQ(result->data, reinterpret_cast<unsigned char*>(result + 1));
    Bytes bytes(result->data, result->data + result->length);
    vrak_array_free(result);
    return bytes;
  }

  platform::SharedLibrary library_;
};

TEST_F(CodecLibrary, ExportsTheFourOperations) {
  for (const char* name : {"Compress", "Decompress", "Decompress2", "DecompressHuff"}) {
    EXPECT_NE(Operation(name), nullptr) << name;
  }
  // The tests call vrak_array_free directly, yet the library must not export it. The other name is
  // the Itanium C++ mangling of codec::DecompressLzBlock, which must stay hidden as well.
  for (const char* name :
       {"vrak_array_free", "_ZN7quillet5codec17DecompressLzBlockESt4spanIKhLm18446744073709551615EE"}) {
    EXPECT_EQ(Operation(name), nullptr) << name;
  }
}

TEST_F(CodecLibrary, CompressedBytesComeBackThroughBothDecoders) {
  Bytes data(3000, 0x33);
  // Every seventh byte breaks the fill of 0x33, so the data mixes short runs with single bytes.
  for (std::size_t i = 0; i < data.size(); i += 7) data[i] = static_cast<std::uint8_t>(i);
  const Bytes block = Run(Operation("Compress"), data);
  EXPECT_EQ(Run(Operation("Decompress"), block), data);
  EXPECT_EQ(Run(Operation("Decompress2"), block), data);
}

TEST_F(CodecLibrary, HuffmanBlockDecodes) {
  const Bytes data = {5, 5, 5, 5, 5, 9, 1, 2, 3};
  EXPECT_EQ(Run(Operation("DecompressHuff"), EncodeHuffmanBlock(data)), data);
}

TEST_F(CodecLibrary, NoArrayIsNullAndAnEmptyArrayIsNot) {
  bool isNull = false;
  Run(Operation("Decompress2"), Bytes{'V', 'R', 'A'}, &isNull);
  EXPECT_TRUE(isNull);
  Run(Operation("DecompressHuff"), Bytes{'V', 'R', 'A', 'K'}, &isNull);
  EXPECT_TRUE(isNull);
  // Only the outer call reports isNull, so it speaks for Decompress and not for Compress.
  const Bytes empty = Run(Operation("Decompress"), Run(Operation("Compress"), {}), &isNull);
  EXPECT_FALSE(isNull);
  EXPECT_TRUE(empty.empty());
}

TEST_F(CodecLibrary, NullPointerIsTakenAsNoBytes) {
  vrak_array* block = Operation("Compress")(nullptr, 12);
  ASSERT_NE(block, nullptr);
  // The length of 12 counts as 0 beside a null pointer: 16 header bytes and the two bytes that
  // precede the data, as in the next test, make 18.
  EXPECT_EQ(block->length, 18u);
  vrak_array_free(block);
  EXPECT_EQ(Operation("Decompress2")(nullptr, 40), nullptr);
  EXPECT_EQ(Operation("DecompressHuff")(nullptr, 40), nullptr);
}

TEST_F(CodecLibrary, ResultsMayBeFreedByTheCallersRuntime) {
  vrak_array* block = Operation("Compress")(reinterpret_cast<const unsigned char*>("abc"), 3);
  ASSERT_NE(block, nullptr);
  EXPECT_THAT(Bytes(block->data + 16, block->data + block->length), ElementsAre(0, 0, 'a', 'b', 'c'));
#if defined(_WIN32)
  // The array header and its bytes share one allocation, so one call releases both; it has to come
  // from the process heap for this to work.
  HeapFree(GetProcessHeap(), 0, block);
#else
  free(block);  // NOLINT: the header promises malloc
#endif
}

}  // namespace
}  // namespace quillet::test_support
