#include "Platform/Lua/Modules/BinaryText.h"
#include "Platform/Lua/Modules/Digest.h"
#include "Platform/Lua/Modules/LuaModules.h"

#include <lua.hpp>

// Every function writes straight into Lua-owned memory and holds no C++ object with a destructor,
// so a Lua error (argument checks, out of memory) never skips a destructor.
// Decoders answer invalid text with nil and a message: the text usually comes from outside.

namespace {

using namespace lua::crypt;
namespace text = lua::moduletext;

constexpr lua_Integer kMaxRandomKeySize = 1024;

// Argument 1 run through `encode` into a Lua string of the size `encodedSize` gives for it.
int EncodeLua(lua_State* L, size_t (*encodedSize)(size_t), void (*encode)(std::string_view, char*)) {
    size_t size = 0;
    const char* binary = luaL_checklstring(L, 1, &size);
    size_t outSize = encodedSize(size);
    luaL_Buffer buffer;
    char* out = luaL_buffinitsize(L, &buffer, outSize);
    encode({binary, size}, out);
    luaL_pushresultsize(&buffer, outSize);
    return 1;
}

// Pushes the digest `out` holds, or raises when it could not be computed.
int PushDigest(lua_State* L, const unsigned char* out, std::optional<size_t> written) {
    if (!written) {
        return luaL_error(L, text::kDigestFailed);
    }
    lua_pushlstring(L, reinterpret_cast<const char*>(out), *written);
    return 1;
}

// Invalid input from outside: nil and why, not an error.
int PushInvalid(lua_State* L, const char* message) {
    lua_pushnil(L);
    lua_pushstring(L, message);
    return 2;
}

int Base64EncodeLua(lua_State* L) {
    return EncodeLua(L, Base64EncodedSize, Base64Encode);
}

int Base64DecodeLua(lua_State* L) {
    size_t size = 0;
    const char* encoded = luaL_checklstring(L, 1, &size);
    luaL_Buffer buffer;
    char* out = luaL_buffinitsize(L, &buffer, Base64DecodedCapacity(size));
    std::optional<size_t> written = Base64Decode({encoded, size}, out);
    if (!written) {
        return PushInvalid(L, text::kBadBase64);
    }
    luaL_pushresultsize(&buffer, *written);
    return 1;
}

int HexEncodeLua(lua_State* L) {
    return EncodeLua(L, HexEncodedSize, HexEncode);
}

int HexDecodeLua(lua_State* L) {
    size_t size = 0;
    const char* encoded = luaL_checklstring(L, 1, &size);
    size_t outSize = HexDecodedSize(size);
    luaL_Buffer buffer;
    char* out = luaL_buffinitsize(L, &buffer, outSize);
    if (!HexDecode({encoded, size}, out)) {
        return PushInvalid(L, text::kBadHex);
    }
    luaL_pushresultsize(&buffer, outSize);
    return 1;
}

template <DigestKind kind> int DigestLua(lua_State* L) {
    size_t size = 0;
    const char* data = luaL_checklstring(L, 1, &size);
    unsigned char out[kMaxDigestSize];
    return PushDigest(L, out, Digest(kind, {data, size}, out));
}

int HmacSha256Lua(lua_State* L) {
    size_t keySize = 0;
    const char* key = luaL_checklstring(L, 1, &keySize);
    size_t dataSize = 0;
    const char* data = luaL_checklstring(L, 2, &dataSize);
    unsigned char out[kMaxDigestSize];
    return PushDigest(L, out, HmacSha256({key, keySize}, {data, dataSize}, out));
}

int RandomKeyLua(lua_State* L) {
    lua_Integer size = luaL_checkinteger(L, 1);
    if (size < 1 || size > kMaxRandomKeySize) {
        return luaL_argerror(L, 1,
                             lua_pushfstring(L, text::kRandomKeySize, static_cast<int>(kMaxRandomKeySize)));
    }
    auto count = static_cast<size_t>(size);
    luaL_Buffer buffer;
    char* out = luaL_buffinitsize(L, &buffer, count);
    if (!RandomBytes(reinterpret_cast<unsigned char*>(out), count)) {
        return luaL_error(L, text::kRandomFailed);
    }
    luaL_pushresultsize(&buffer, count);
    return 1;
}

const luaL_Reg kCryptFunctions[] = {
    {text::kBase64Encode, Base64EncodeLua},
    {text::kBase64Decode, Base64DecodeLua},
    {text::kHexEncode, HexEncodeLua},
    {text::kHexDecode, HexDecodeLua},
    {text::kMd5, DigestLua<DigestKind::Md5>},
    {text::kSha1, DigestLua<DigestKind::Sha1>},
    {text::kSha256, DigestLua<DigestKind::Sha256>},
    {text::kHmacSha256, HmacSha256Lua},
    {text::kRandomKey, RandomKeyLua},
    {nullptr, nullptr},
};

} // namespace

extern "C" int luaopen_crypt(lua_State* L) {
    luaL_newlib(L, kCryptFunctions);
    return 1;
}
