/*
 * Tests `core.encode` and `core.decode` against one shared schema: round trips, exact bytes,
 * skipped tags, error texts, nesting limits and schema lifetime. A message is a 4-byte
 * little-endian body length followed by fields. Each field starts with a varint key, tag * 4 +
 * wire type: type 0 carries a varint, type 1 a 4-byte length and that many bytes. Integers are
 * zigzag-coded, so -1 becomes 1 and 1 becomes 2. Hand-written inputs below follow this layout and
 * must change with it.
 */
#include "tests/Platform/Lua/Modules/LuaModuleFixture.h"

namespace {

// `schema`, `roundtrip` and `hex` are deliberately not local, so later chunks in the same state
// can use them. The error tests depend on the field names and tags here: key 41, for example, is
// `boss`, 10 * 4 + 1.
constexpr std::string_view kSchema = R"lua(
schema = core.parse [[
    # every kind, nested and as arrays
    message Phone {
        number 1 string
        kind   2 integer
    }
    message Person {
        name    0 string
        id      1 integer
        active  2 boolean
        home    3 Phone
        phones  4 Phone[]
        scores  5 integer[]
        flags   6 boolean[]
        aliases 7 string[]
        friends 8 Person[]
        blob    9 string
        boss    10 Person
    }
    message Empty {}
]]
function roundtrip(value, typename)
    typename = typename or "Person"
    return core.decode(schema, typename, core.encode(schema, typename, value))
end
function hex(s) return crypt.hexencode(s) end
)lua";

class SprotoTest : public LuaModuleFixture {
protected:
    // The base constructor has already run, so `core` and `crypt` exist when this chunk uses them.
    SprotoTest() { EXPECT_TRUE(Run(kSchema)); }
};

// Empty arrays must come back as empty tables, not as absent fields, and an empty `Phone` must
// keep its place between its neighbours. The integers straddle the 32-bit limits and include
// 9007199254740993, 2^53 + 1, which a detour through a double would round.
TEST_F(SprotoTest, RoundTripsEveryKindNestedAndInArrays) {
    EXPECT_TRUE(Run(R"lua(
        local cases = {
            {},
            {name = "Ada", id = 7, active = true, blob = "\0a\0\0\255"},
            {active = false, name = ""},
            {home = {number = "555", kind = 2}, boss = {name = "B", boss = {id = 3}}},
            {phones = {{number = "1"}, {}, {kind = -1}}, scores = {1, -2, 3}},
            {flags = {true, false, true}, aliases = {"", "\0", "x\0y"}},
            {phones = {}, scores = {}, flags = {}, aliases = {}, friends = {}},
            {friends = {{name = "a", friends = {{name = "b", scores = {}}}}, {id = 0}}},
            {id = math.maxinteger}, {id = math.mininteger}, {id = -1}, {id = 0},
            {scores = {math.mininteger, math.maxinteger, 0, -1, 1, 2147483648, -2147483649, 9007199254740993,
                       0x7fffffff, -0x80000000, 0x123456789abcdef}},
        }
        for i, value in ipairs(cases) do
            local back = roundtrip(value)
            assert(same(back, value), "case " .. i)
        end
        assert(same(roundtrip({}, "Empty"), {}))
    )lua"));
}

// 3.0 has an exact integer value, so it is accepted and comes back as an integer; `math.type` is
// needed because 3 == 3.0 holds in Lua. Keys the schema does not name are ignored without an
// error.
TEST_F(SprotoTest, EncodingReadsOnlySchemaFieldsAndIntegralFloats) {
    EXPECT_TRUE(Run(R"lua(
        local back = roundtrip({id = 3.0, scores = {-4.0}, extra = "ignored", [1] = 5})
        assert(math.type(back.id) == "integer" and back.id == 3)
        assert(math.type(back.scores[1]) == "integer" and back.scores[1] == -4)
        assert(back.extra == nil and back[1] == nil)
    )lua"));
}

// In `P`, 10000000 is the body length 16. Key 04 is tag 1 with a varint, and -2 zigzags to 03; 09
// is tag 2 with two bytes, "hi"; 0d is tag 3 with one byte per boolean. In `Q`, the nested message
// is 0402 without a length header of its own beyond the field's. The integer 300 zigzags to 600,
// whose low seven bits with the continuation bit give d8, then 04; -1 gives 01.
TEST_F(SprotoTest, WireBytesAreAsDocumented) {
    EXPECT_TRUE(Run(R"lua(
        local s = core.parse [[
            message P { a 1 integer  b 2 string  c 3 boolean[] }
            message Q { p 0 P  n 1 integer[] }
        ]]
        local p = core.encode(s, "P", {a = -2, b = "hi", c = {true, false}})
        assert(hex(p) == "10000000" .. "0403" .. "0902000000" .. "6869" .. "0d020000000100", hex(p))
        local q = core.encode(s, "Q", {p = {a = 1}, n = {300, -1}})
        assert(hex(q) == "0f000000" .. "01020000000402" .. "0503000000d80401", hex(q))
    )lua"));
}

// The new schema's extra fields cover both wire types, since a reader must find the end of a field
// it does not know: `b` and `e` are skipped by length, `d` and `f` by reading a varint. Tag 70
// makes the key 281, too large for a one-byte varint. In the other direction, fields missing from
// the bytes stay absent.
TEST_F(SprotoTest, UnknownTagsAreSkippedBothWays) {
    EXPECT_TRUE(Run(R"lua(
        local old = core.parse [[ message M { a 1 integer  c 3 string } ]]
        local new = core.parse [[
            message Sub { x 0 integer }
            message M { a 1 integer  b 2 Sub[]  c 3 string  d 4 integer  e 70 string[]  f 9 boolean }
        ]]
        local full = {a = 1, b = {{x = 5}, {}}, c = "keep", d = -9, e = {"x", ""}, f = true}
        local seen = core.decode(old, "M", core.encode(new, "M", full))
        assert(same(seen, {a = 1, c = "keep"}))
        local back = core.decode(new, "M", core.encode(old, "M", {a = 2, c = "z"}))
        assert(same(back, {a = 2, c = "z"}))
    )lua"));
}

// The path in an error names the innermost message, so a bad number inside `phones` is reported as
// `Phone.number`. Array positions count from 1. Strings are not converted, so '1' is no integer,
// and 2^63 is a float one past the largest integer. A hole in an array is an error at its own
// index, not an early end.
TEST_F(SprotoTest, EncodeRejectsValuesThatDoNotFitTheSchema) {
    struct Case {
        const char* value;
        const char* error;
    };
    const Case cases[] = {
        {"{name = 5}", "sproto: Person.name: expected string, got number"},
        {"{id = '1'}", "sproto: Person.id: expected integer, got string"},
        {"{id = 1.5}", "sproto: Person.id: number has no integer representation"},
        {"{id = 2^63}", "sproto: Person.id: number has no integer representation"},
        {"{active = 1}", "sproto: Person.active: expected boolean, got number"},
        {"{home = 'x'}", "sproto: Person.home: expected table, got string"},
        {"{scores = 1}", "sproto: Person.scores: expected table, got number"},
        {"{scores = {1, 'x'}}", "sproto: Person.scores[2]: expected integer, got string"},
        {"{scores = {1, nil, 3}}", "sproto: Person.scores[2]: expected integer, got nil"},
        {"{phones = {{number = 1}}}", "sproto: Phone.number: expected string, got number"},
        {"{friends = {{}, 4}}", "sproto: Person.friends[2]: expected table, got number"},
    };
    for (const Case& c : cases) {
        // `select(2, ...)` leaves the error message; if the encode wrongly succeeded it would
        // leave the encoded bytes, and the comparison would fail too.
        EXPECT_EQ(
            Eval(std::string("return select(2, pcall(core.encode, schema, 'Person', ") + c.value + "))"),
            c.error)
            << c.value;
    }
    EXPECT_EQ(Eval("return select(2, pcall(core.encode, schema, 'Nobody', {}))"),
              "sproto: unknown message type 'Nobody'");
    // The empty input would itself be an error for a known type, so this text also shows that the
    // type name is checked before the bytes are.
    EXPECT_EQ(Eval("return select(2, pcall(core.decode, schema, 'Nobody', ''))"),
              "sproto: unknown message type 'Nobody'");
    // Only part of this message is compared, because Lua's argument error puts its own wording
    // around it.
    EXPECT_NE(Eval("return core.encode({}, 'Person', {})").find("sproto.core.schema expected"),
              std::string::npos);
}

// The outermost message counts as level 1, so `chain(64)` passes and `chain(65)` fails. The same
// limit ends the encoding of a table that contains itself. The encoder refuses to produce 65
// levels, so the decoder's input is built from the inside out: 64 wrappings plus the outermost
// message, each with its length in front.
TEST_F(SprotoTest, NestingIsBoundedInBothDirections) {
    EXPECT_TRUE(Run(R"lua(
        local function chain(levels)
            local top = {id = 1}
            local at = top
            for i = 2, levels do at.boss = {id = i}; at = at.boss end
            return top
        end
        assert(same(roundtrip(chain(64)), chain(64)))
        local ok, message = pcall(core.encode, schema, "Person", chain(65))
        assert(not ok and message == "sproto: messages nested deeper than 64", message)
        local cycle = {}
        cycle.friends = {cycle}
        ok, message = pcall(core.encode, schema, "Person", cycle)
        assert(not ok and message == "sproto: messages nested deeper than 64", message)

        -- 65 levels built by hand: Person.boss (tag 10, key 41) wrapping an empty body.
        local body = ""
        for _ = 1, 64 do body = "\41" .. string.pack("<I4", #body) .. body end
        ok, message = pcall(core.decode, schema, "Person", string.pack("<I4", #body) .. body)
        assert(not ok and message == "sproto: messages nested deeper than 64", message)
    )lua"));
}

TEST_F(SprotoTest, MalformedInputIsACleanError) {
    struct Case {
        const char* bytes;
        const char* error;
    };
    // The doubled backslashes reach Lua as decimal escapes, so \\11 is the byte 11. Nine varint
    // bytes carry 63 bits, so a tenth may add only one more: ending in \\2 overflows 64 bits. A
    // length of 0xffffffff with four bytes left must be refused against the remaining input. In
    // the last case key 13 opens `home` with a two-byte body; key 1 there is a tag `Phone` lacks,
    // yet its cut-off length is still an error, reported for `Phone`.
    const Case cases[] = {
        {"''", "sproto: truncated input in 'Person'"},
        {"'\\3\\0\\0'", "sproto: truncated input in 'Person'"},
        {"'\\5\\0\\0\\0\\4'", "sproto: truncated input in 'Person'"},
        {"'\\0\\0\\0\\0\\0'", "sproto: 1 bytes after the message"},
        {"'\\2\\0\\0\\0\\4\\128'", "sproto: truncated input in 'Person'"},
        {"'\\11\\0\\0\\0' .. ('\\255'):rep(10) .. '\\0'", "sproto: malformed varint in 'Person'"},
        {"'\\11\\0\\0\\0\\4' .. ('\\255'):rep(9) .. '\\2'", "sproto: malformed varint in 'Person'"},
        {"'\\1\\0\\0\\0\\6'", "sproto: unknown wire type 2 in 'Person'"},
        {"'\\1\\0\\0\\0\\7'", "sproto: unknown wire type 3 in 'Person'"},
        {"'\\5\\0\\0\\0\\5\\0\\0\\0\\0'", "sproto: Person.id: wire type 1 does not match the field"},
        {"'\\2\\0\\0\\0\\0\\1'", "sproto: Person.name: wire type 0 does not match the field"},
        {"'\\2\\0\\0\\0\\8\\2'", "sproto: Person.active: boolean value 2 is not 0 or 1"},
        {"'\\6\\0\\0\\0\\25\\1\\0\\0\\0\\3'", "sproto: Person.flags: boolean value 3 is not 0 or 1"},
        {"'\\9\\0\\0\\0\\1\\255\\255\\255\\255xyzw'", "sproto: truncated input in 'Person'"},
        {"'\\7\\0\\0\\0\\13\\2\\0\\0\\0\\1\\0'", "sproto: truncated input in 'Phone'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            Eval(std::string("return select(2, pcall(core.decode, schema, 'Person', ") + c.bytes + "))"),
            c.error)
            << c.bytes;
    }
}

// Any proper prefix must fail, because the leading length counts bytes that are gone. Changed
// bytes can still form a valid message, so `check` accepts either a table or an error starting
// with "sproto: "; any other Lua error fails the test. The noise gets a correct length in front,
// so that decoding gets past the header and reaches the fields. The fixed seed makes a run
// repeatable.
TEST_F(SprotoTest, TruncatedAndGarbageInputNeverDecodesSilentlyOrCrashes) {
    EXPECT_TRUE(Run(R"lua(
        local value = {name = "Ada", id = -300, active = true, home = {number = "1", kind = 2},
                       phones = {{number = "2"}}, scores = {1, math.mininteger}, flags = {false},
                       aliases = {"a", ""}, friends = {{id = 1, friends = {{}}}}, blob = "\0\1"}
        local bytes = core.encode(schema, "Person", value)
        for cut = 0, #bytes - 1 do
            local ok, message = pcall(core.decode, schema, "Person", bytes:sub(1, cut))
            assert(not ok and message:find("^sproto: "), cut)
        end
        math.randomseed(20240101)
        local function check(input)
            local ok, result = pcall(core.decode, schema, "Person", input)
            assert(ok and type(result) == "table" or (type(result) == "string" and result:find("^sproto: ")),
                   tostring(result))
        end
        for _ = 1, 3000 do
            local at = math.random(1, #bytes)
            check(bytes:sub(1, at - 1) .. string.char(math.random(0, 255)) .. bytes:sub(at + 1))
            local noise = {}
            for i = 1, math.random(0, 40) do noise[i] = string.char(math.random(0, 255)) end
            local body = table.concat(noise)
            check(string.pack("<I4", #body) .. body)
        end
    )lua"));
}

// `getmetatable` returns the metatable's `__metatable` value, here "locked", instead of the table
// itself. Two full collections are run because an object with a finalizer is finalized in one
// cycle and its memory freed in a later one. Dropping `schema` affects no other test, as each has
// its own state.
TEST_F(SprotoTest, SchemaIsOpaqueAndCollected) {
    EXPECT_EQ(Eval("return getmetatable(schema)"), "locked");
    EXPECT_TRUE(Run(R"lua(
        for _ = 1, 100 do core.parse("message A { a 1 integer }") end
        schema = nil
        collectgarbage()
        collectgarbage()
    )lua"));
}

// `debug.getmetatable` gets past the "locked" value to reach `__gc`. The small pause and large
// step multiplier make the collector start cycles early and work fast, so that some of the 50
// unreachable tables are finalized while the 2000 items are being decoded; `collectedDuring`
// proves that this happened, since otherwise the test would pass without testing anything. `s`
// stays reachable throughout, so the final decode can show that the disposal takes effect once the
// first call is over: it fails with "disposed".
TEST_F(SprotoTest, ASchemaCollectedByHandInTheMiddleOfACallLastsUntilTheCallReturns) {
    // A finalizer that calls the schema's __gc through the debug library runs during a decode's
    // allocations; the decode still reads a live schema and finishes.
    EXPECT_TRUE(Run(R"lua(
        local s = core.parse("message P { a 0 string[] } message Q { list 0 P[] }")
        local items = {}
        for i = 1, 2000 do items[i] = { a = { "x" .. i, "y" .. i } } end
        local bytes = core.encode(s, "Q", { list = items })
        local meta = debug.getmetatable(s)
        local decoding, collectedDuring = false, false
        collectgarbage("incremental", 1, 1000)
        for i = 1, 50 do
            setmetatable({}, { __gc = function()
                collectedDuring = collectedDuring or decoding
                meta.__gc(s)
            end })
        end
        decoding = true
        local ok, decoded = pcall(core.decode, s, "Q", bytes)
        decoding = false
        collectgarbage("incremental", 200, 100)
        assert(collectedDuring, "no finalizer ran during the decode")
        assert(ok, decoded)
        assert(#decoded.list == 2000 and decoded.list[2000].a[2] == "y2000")
        local again, message = pcall(core.decode, s, "Q", bytes)
        assert(not again and message:find("disposed"), message)
    )lua"));
}

} // namespace
