/*
 * Tests `core.parse` from both sides: schema text it must accept, proved by using the resulting
 * schema, and text it must refuse, checked against the exact line and reason.
 */
#include "tests/Platform/Lua/Modules/LuaModuleFixture.h"

namespace {

using SprotoSchemaTest = LuaModuleFixture;

// `Outer` names `Inner` before it is defined, and 65535 is the highest tag allowed. Four zero
// bytes are a complete `Nothing`: a length of 0 and no body. The last call only has to return
// without raising.
TEST_F(SprotoSchemaTest, AcceptsCommentsEmptyMessagesAndForwardReferences) {
    EXPECT_TRUE(Run(R"lua(
        local s = core.parse [[
            # leading comment
            message Outer { inner 0 Inner  list 1 Inner[] } # trailing comment
            message Inner{v 65535 boolean}
            message Nothing {}
        ]]
        local value = {inner = {v = true}, list = {{v = false}}}
        assert(same(core.decode(s, "Outer", core.encode(s, "Outer", value)), value))
        assert(same(core.decode(s, "Nothing", "\0\0\0\0"), {}))
        core.parse("# no messages")
    )lua"));
}

TEST_F(SprotoSchemaTest, RejectsInvalidTextWithLineAndReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // An unclosed message is reported at the line where it opens, not where the text ends, and an
    // unknown kind at the line of the field using it.
    const Case cases[] = {
        {"msg A {}", "line 1: expected 'message'"},
        {"message {", "line 1: expected a name"},
        {"message 9A {}", "line 1: expected a name"},
        {"message A }", "line 1: expected '{'"},
        {"message A {\n x 1 integer\n", "line 1: message is not closed by '}'"},
        {"message A { x 1 integer y 1 string }", "line 1: tag 1 is used twice"},
        {"message A { x 1 integer\n x 2 string }", "line 2: field 'x' is defined twice"},
        {"message A {}\nmessage A {}", "line 2: message 'A' is defined twice"},
        {"message A { x 65536 integer }", "line 1: expected a tag from 0 to 65535"},
        {"message A { x 0x1 integer }", "line 1: expected a tag from 0 to 65535"},
        {"message A { x -1 integer }", "line 1: unexpected character 0x2d"},
        {"message A { x 1 }", "line 1: expected a field kind"},
        {"message A { x 1 integer[ }", "line 1: unexpected character 0x5b"},
        {"\n\nmessage A {\n x 1 Missing\n}", "line 4: message 'Missing' is not defined"},
        {"message string {}", "line 1: 'string' is a built-in kind"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Eval(std::string("return select(2, pcall(core.parse, [==[\n") + c.text + "]==]))"),
                  std::string("sproto: schema ") + c.error)
            << c.text;
    }
}

} // namespace
