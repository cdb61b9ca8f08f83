/*
 * Checks the `crypt` global by running Lua chunks inside the fixture's state. A failed Lua
 * `assert` raises an error, which `Run` turns into a failed gtest assertion carrying the assert's
 * second argument, so that argument names the vector at fault. Calls that should raise go through
 * `Eval` instead, whose text then starts with "error: ". Digests and keys are raw bytes, so the
 * tests pass them through `hexencode` before comparing them with printed vectors.
 */
#include "tests/Platform/Lua/Modules/LuaModuleFixture.h"

#include <lua.hpp>

namespace {

using CryptTest = LuaModuleFixture;

// The inputs grow from 0 to 6 bytes, so each remainder modulo 3, and with it each padding form,
// occurs for both an empty and a full leading group: "f" gives "Zg==", and "foob" gives "Zm9v"
// followed by "Yg==".
TEST_F(CryptTest, Base64MatchesRfc4648VectorsBothWays) {
    EXPECT_TRUE(Run(R"lua(
        local vectors = {
            {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
            {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        }
        for _, v in ipairs(vectors) do
            assert(crypt.base64encode(v[1]) == v[2], v[1])
            assert(crypt.base64decode(v[2]) == v[1], v[2])
        end
    )lua"));
}

// Cutting 0 to 3 bytes off the 256-byte string gives lengths 256, 255, 254 and 253, so base64 ends
// in two, no, one and two padding signs. Lua's escapes are decimal: \171 is 0xab. Hex is written
// in lower case but read in either case.
TEST_F(CryptTest, EncodingsRoundTripEveryByteValue) {
    EXPECT_TRUE(Run(R"lua(
        local bytes = {}
        for i = 0, 255 do bytes[#bytes + 1] = string.char(i) end
        local all = table.concat(bytes)
        for cut = 0, 3 do
            local s = all:sub(1, #all - cut)
            assert(crypt.base64decode(crypt.base64encode(s)) == s)
            assert(crypt.hexdecode(crypt.hexencode(s)) == s)
        end
        assert(crypt.hexencode("\0\1\171\255") == "0001abff")
        assert(crypt.hexdecode("0001ABff") == "\0\1\171\255")
        assert(crypt.hexdecode("") == "")
    )lua"));
}

// Besides bad lengths, alphabets and padding, base64 text must be canonical. "Zh==" would yield
// the same byte as "Zg==", but 'h' is 33 (100001) and leaves nonzero spare bits, so it is refused;
// "Zm9=" fails likewise. The hex list mixes odd lengths with pairs holding a non-digit.
TEST_F(CryptTest, DecodersAnswerInvalidTextWithNilAndMessage) {
    EXPECT_TRUE(Run(R"lua(
        local badBase64 = {
            "Zg=", "Zg", "Z===", "====", "Zh==", "Zm9=", "Zm9v\n", "Zm=v", "=Zm9",
            "Zm9v====", "Zg==Zg==", "Zm9-", "Zm9_", "Zm9\0", " Zm9v",
        }
        for _, text in ipairs(badBase64) do
            local value, message = crypt.base64decode(text)
            assert(value == nil and message == "invalid base64 text", string.format("%q", text))
        end
        for _, text in ipairs({"0", "abc", "zz", "0g", "0 ", "\0\0"}) do
            local value, message = crypt.hexdecode(text)
            assert(value == nil and message == "invalid hex text", string.format("%q", text))
        end
    )lua"));
    // An argument of the wrong type raises a Lua error, unlike bad text, which returns nil and a
    // message.
    EXPECT_EQ(Eval("return crypt.base64decode({})").find("error: "), 0u);
}

// `long` has 56 bytes: with the 0x80 marker and the 8-byte length it needs 65, so the padding
// spills into a second 64-byte block. The "\0" vector shows that input is taken by length, since
// stopping at the zero byte would give the digest of "".
TEST_F(CryptTest, DigestsMatchPublishedVectors) {
    EXPECT_TRUE(Run(R"lua(
        local long = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"
        local vectors = {
            {crypt.md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
            {crypt.md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
            {crypt.md5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
            {crypt.sha1, "", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
            {crypt.sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
            {crypt.sha1, long, "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
            {crypt.sha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
            {crypt.sha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
            {crypt.sha256, long, "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
            {crypt.sha256, "\0", "6e340b9cffb37a989ca544e6bb780a2c78901d3fb33738768511a30617afa01d"},
        }
        for i, v in ipairs(vectors) do
            local digest = v[1](v[2])
            assert(crypt.hexencode(digest) == v[3], i)
        end
    )lua"));
}

// `big` is 131 bytes, beyond SHA-256's 64-byte block, so the key must be hashed before use;
// shorter keys are zero-padded. The index reported on failure is the position in this table, not
// the RFC's case number: its truncated-output case is absent, and the last row, with key and
// message both empty, is an addition.
TEST_F(CryptTest, HmacSha256MatchesRfc4231) {
    EXPECT_TRUE(Run(R"lua(
        local big = ("\170"):rep(131)
        local key4 = ""
        for i = 1, 25 do key4 = key4 .. string.char(i) end
        local vectors = {
            {("\11"):rep(20), "Hi There",
             "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
            {"Jefe", "what do ya want for nothing?",
             "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
            {("\170"):rep(20), ("\221"):rep(50),
             "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
            {key4, ("\205"):rep(50),
             "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
            {big, "Test Using Larger Than Block-Size Key - Hash Key First",
             "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
            {big, "This is a test using a larger than block-size key and a larger than block-size data. "
                  .. "The key needs to be hashed before being used by the HMAC algorithm.",
             "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
            {"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
        }
        for i, v in ipairs(vectors) do
            assert(crypt.hexencode(crypt.hmacsha256(v[1], v[2])) == v[3], i)
        end
    )lua"));
}

// Sizes 1 and 1024 are the accepted ends of the range, and the loop below tries 0 and 1025 just
// outside it.
TEST_F(CryptTest, RandomKeyHasTheAskedSizeAndDiffers) {
    EXPECT_TRUE(Run(R"lua(
        for _, n in ipairs({1, 16, 1024}) do assert(#crypt.randomkey(n) == n) end
        assert(crypt.randomkey(32) ~= crypt.randomkey(32))
    )lua"));
    // Each string is pasted into the chunk as Lua source, so "'x'" arrives as a string and "nil"
    // as nil.
    for (const char* bad : {"0", "-1", "1025", "1.5", "'x'", "nil"}) {
        EXPECT_EQ(Eval(std::string("return crypt.randomkey(") + bad + ")").find("error: "), 0u) << bad;
    }
}

} // namespace
