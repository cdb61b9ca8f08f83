/*
 * Holds the encoding names, error texts and Lua class names shared by the binary writer and its
 * streams. Error texts with numbered placeholders are filled by position, so the order of the
 * arguments at the throwing code must match the numbers here. Being constexpr, they can be checked
 * by fmt at compile time.
 */
#pragma once

#include <string_view>

namespace binary_texts {

// Text encodings a writer can be created with (names compared without case).
inline constexpr std::string_view kUtf8 = "utf-8";
inline constexpr std::string_view kUtf16 = "utf-16";
inline constexpr std::string_view kUnicode = "unicode";

// Errors raised to the caller. Placeholders as named.
inline constexpr std::string_view kUnknownEncoding = "unknown text encoding {0}";
inline constexpr std::string_view kStreamFull = "the memory stream would grow past {0} bytes";
inline constexpr std::string_view kStreamClosed = "the stream is closed";
inline constexpr std::string_view kNoStream = "a writer needs a stream";
// {0} is the thing being opened and {1} the reason it failed.
inline constexpr std::string_view kOpenFailed = "cannot open {0} for writing: {1}";
inline constexpr std::string_view kWriteFailed = "cannot write to {0}: {1}";
// index, count, length
inline constexpr std::string_view kBadRange = "range {0}+{1} lies outside a length of {2}";
inline constexpr std::string_view kBadText = "the text is not valid UTF-8";
inline constexpr std::string_view kBadCharacter = "{0} is not a Unicode scalar value";
inline constexpr std::string_view kDecimalOverflow = "{0} does not fit a decimal";
// {0} is the encoded size, which can differ from the size of the text passed in.
inline constexpr std::string_view kTextTooLong = "a text of {0} bytes is too long to write";

// Lua face.
inline constexpr const char* kStreamClass = "Stream";
// Lua class names are C strings, unlike the views above, and are passed to the class registration
// as they are.
inline constexpr const char* kMemoryStreamClass = "MemoryStream";
inline constexpr const char* kFileStreamClass = "FileStream";
inline constexpr const char* kWriterClass = "BinaryWriter";

} // namespace binary_texts
