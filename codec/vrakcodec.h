/*
 * vrakcodec: the texture data block codec.
 *
 * The library exports exactly four operations. Each takes a pointer to the
 * caller's bytes and their length; it reads them only, never past `length`,
 * and never keeps or frees them. Each returns a newly allocated vrak_array
 * that the caller owns and releases with vrak_array_free(), or a null pointer
 * for "no array". An empty result (length 0) is a valid array and is not null.
 *
 * Allocation: a result is one block holding the vrak_array header followed by
 * its bytes (`data` points just past the header). It comes from the process
 * heap (HeapAlloc on GetProcessHeap() on Windows, malloc elsewhere), so that a
 * program built with another C runtime can still free it with the inline
 * vrak_array_free() below. The library keeps no state between calls; every
 * operation may be called from any thread.
 *
 * Results longer than VRAK_MAX_RESULT_LENGTH bytes are never made: an
 * operation that would need one returns null, as it does when memory runs out.
 *
 * Compress(data, length)
 *   The LZ block ("VRAK") of the bytes: literals and runs of equal bytes,
 *   exactly as long as the block. Input longer than VRAK_MAX_RESULT_LENGTH
 *   bytes gives null, since no decode could return its bytes; so does input
 *   whose block would be longer than that (input of nearly that length with
 *   few runs of equal bytes).
 *
 * Decompress(block, length) and Decompress2(block, length)
 *   The same operation under two names: the bytes of an LZ block ("VRAK").
 *   - null when the block is shorter than its 16-byte header or does not start
 *     with "VRAK";
 *   - an all-zero array of the declared decompressed size when the version
 *     byte is not 2;
 *   - otherwise an array of the declared decompressed size holding the decoded
 *     bytes; bytes that no item reaches stay zero, literals and match bytes that
 *     fall past the declared size are dropped.
 *   The block is taken to be as long as its compressed-size field says. A
 *   damaged block gives null: a compressed size below 18 or beyond `length`, a
 *   match that reaches back before the start of the output, or a stream whose
 *   byte count does not come out exactly at its end.
 *
 * DecompressHuff(block, length)
 *   The bytes of a Huffman block ("HUFF"): an array as long as the 32-bit
 *   little-endian value at offset 8, holding the decoded and filtered bytes;
 *   bytes that the stream does not reach stay zero.
 *   - null when the block is shorter than its 16-byte header or does not start
 *     with "HUFF";
 *   - null when the stream is damaged: a code table that does not fill the
 *     code space by length 15, more than 256 symbols, an escape byte missing
 *     from the symbols, a repeat before any byte was written, output beyond the
 *     declared size, a stream size beyond the declared size, a count or value
 *     with more than 32 leading zero bits (longer than any sound stream holds),
 *     or a stream that ends before its end mark.
 */
#ifndef VRAKCODEC_H
#define VRAKCODEC_H

#include <stddef.h>

#if defined(_WIN32)
#  if defined(VRAKCODEC_BUILDING)
#    define VRAK_API __declspec(dllexport)
#  else
#    define VRAK_API __declspec(dllimport)
#  endif
#else
#  include <stdlib.h>
#  if defined(VRAKCODEC_BUILDING)
#    define VRAK_API __attribute__((visibility("default")))
#  else
#    define VRAK_API
#  endif
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Largest result any operation makes: 256 MiB. */
#define VRAK_MAX_RESULT_LENGTH ((size_t)0x10000000u)

typedef struct vrak_array {
    size_t length;       /* number of bytes at data */
    unsigned char *data; /* the bytes; inside the same allocation as this header */
} vrak_array;

#if defined(_WIN32)
/* The two process-heap functions of KERNEL32 that vrak_array_free needs,
 * declared as <windows.h> declares them, so that this header does not bring
 * the whole of <windows.h> (and macros such as `near`) into every includer. */
__declspec(dllimport) void *__stdcall GetProcessHeap(void);
__declspec(dllimport) int __stdcall HeapFree(void *heap, unsigned long flags, void *memory);
#endif

/* Signature shared by the four exports, for programs that bind them by name. */
typedef vrak_array *(*vrak_operation)(const unsigned char *bytes, size_t length);

VRAK_API vrak_array *Compress(const unsigned char *data, size_t length);
VRAK_API vrak_array *Decompress(const unsigned char *block, size_t length);
VRAK_API vrak_array *Decompress2(const unsigned char *block, size_t length);
VRAK_API vrak_array *DecompressHuff(const unsigned char *block, size_t length);

/* Releases a result of any operation; null is allowed. */
static inline void vrak_array_free(vrak_array *array)
{
    if (array == NULL)
        return;
#if defined(_WIN32)
    HeapFree(GetProcessHeap(), 0, array);
#else
    free(array);
#endif
}

#ifdef __cplusplus
}
#endif

#endif /* VRAKCODEC_H */
