#pragma once

// Every fixed text of the crypt and sproto core modules: module and function names, metatable
// names and error formats.
namespace lua::moduletext {

inline constexpr const char* kCryptModule = "crypt";
inline constexpr const char* kSprotoCoreModule = "sproto.core";

inline constexpr const char* kBase64Encode = "base64encode";
inline constexpr const char* kBase64Decode = "base64decode";
inline constexpr const char* kHexEncode = "hexencode";
inline constexpr const char* kHexDecode = "hexdecode";
inline constexpr const char* kMd5 = "md5";
inline constexpr const char* kSha1 = "sha1";
inline constexpr const char* kSha256 = "sha256";
inline constexpr const char* kHmacSha256 = "hmacsha256";
inline constexpr const char* kRandomKey = "randomkey";

inline constexpr const char* kBadBase64 = "invalid base64 text";
inline constexpr const char* kBadHex = "invalid hex text";
inline constexpr const char* kDigestFailed = "crypt: digest failed";
inline constexpr const char* kRandomFailed = "crypt: random source failed";
inline constexpr const char* kRandomKeySize = "key size must be 1 to %d bytes";

inline constexpr const char* kSprotoParse = "parse";
inline constexpr const char* kSprotoEncode = "encode";
inline constexpr const char* kSprotoDecode = "decode";
inline constexpr const char* kSchemaMetatable = "sproto.core.schema";
inline constexpr const char* kGcField = "__gc";
inline constexpr const char* kMetatableField = "__metatable";
// What getmetatable answers for a schema, so scripts cannot reach its finalizer.
inline constexpr const char* kSchemaHidden = "locked";

inline constexpr const char* kSchemaError = "sproto: schema line %d: %s";
inline constexpr const char* kOutOfMemory = "out of memory";
inline constexpr const char* kSchemaDisposed = "sproto: schema was disposed";
inline constexpr const char* kUnknownType = "sproto: unknown message type '%s'";
inline constexpr const char* kTooDeep = "sproto: messages nested deeper than %d";
inline constexpr const char* kTooLarge = "sproto: encoded message exceeds 4 GiB";
inline constexpr const char* kStackFull = "sproto: Lua stack exhausted";
inline constexpr const char* kFieldType = "sproto: %s.%s: expected %s, got %s";
inline constexpr const char* kElementType = "sproto: %s.%s[%I]: expected %s, got %s";
inline constexpr const char* kNotInteger = "sproto: %s.%s: number has no integer representation";
inline constexpr const char* kTruncated = "sproto: truncated input in '%s'";
inline constexpr const char* kTrailing = "sproto: %I bytes after the message";
inline constexpr const char* kBadVarint = "sproto: malformed varint in '%s'";
inline constexpr const char* kBadWire = "sproto: %s.%s: wire type %d does not match the field";
inline constexpr const char* kUnknownWire = "sproto: unknown wire type %d in '%s'";
inline constexpr const char* kBadBoolean = "sproto: %s.%s: boolean value %I is not 0 or 1";

inline constexpr const char* kKindInteger = "integer";
inline constexpr const char* kKindBoolean = "boolean";
inline constexpr const char* kKindString = "string";
inline constexpr const char* kKindTable = "table";
inline constexpr const char* kKeywordMessage = "message";
inline constexpr const char* kArraySuffix = "[]";

inline constexpr const char* kUnexpectedCharacter = "unexpected character 0x%02x";
inline constexpr const char* kExpectedMessage = "expected 'message'";
inline constexpr const char* kExpectedName = "expected a name";
inline constexpr const char* kExpectedOpen = "expected '{'";
inline constexpr const char* kExpectedTag = "expected a tag from 0 to 65535";
inline constexpr const char* kExpectedKind = "expected a field kind";
inline constexpr const char* kUnclosedMessage = "message is not closed by '}'";
inline constexpr const char* kDuplicateMessage = "message '%s' is defined twice";
inline constexpr const char* kDuplicateField = "field '%s' is defined twice";
inline constexpr const char* kDuplicateTag = "tag %u is used twice";
inline constexpr const char* kReservedName = "'%s' is a built-in kind";
inline constexpr const char* kUndefinedType = "message '%s' is not defined";

} // namespace lua::moduletext
