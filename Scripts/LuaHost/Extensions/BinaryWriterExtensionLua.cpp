/*
 * Exposes the named binary writes to Lua, both under the helper's own name and as methods of
 * BinaryWriter. The functions are bound directly, so their C++ parameter types decide what a
 * script may pass.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Scripts/LuaHost/Extensions/BinaryWriterExtension.h"
#include "Scripts/LuaHost/Extensions/ExtensionsLua.h"
#include "Scripts/LuaHost/Extensions/ExtensionsTexts.h"

void BindBinaryWriterExtension(lua::Environment& environment) {
    using X = BinaryWriterExtension;
    using W = BinaryWriter;
    using std::string_view;
    // WriteChars and WriteBuffer have two overloads each, so their bare address would be ambiguous
    // and the cast names the signature wanted. Both forms share one Lua name and differ in their
    // arguments: a text alone, or a text with index and count.
    lua::Class<X>(environment.State(), extensions_texts::kBinaryWriterExtension)
        .Extension("WriteByte", &X::WriteByte)
        .Extension("WriteSbyte", &X::WriteSbyte)
        .Extension("WriteBool", &X::WriteBool)
        .Extension("WriteShort", &X::WriteShort)
        .Extension("WriteUShort", &X::WriteUShort)
        .Extension("WriteInt", &X::WriteInt)
        .Extension("WriteUInt", &X::WriteUInt)
        .Extension("WriteLong", &X::WriteLong)
        .Extension("WriteULong", &X::WriteULong)
        .Extension("WriteFloat", &X::WriteFloat)
        .Extension("WriteDouble", &X::WriteDouble)
        .Extension("WriteDecimal", &X::WriteDecimal)
        .Extension("WriteChar", &X::WriteChar)
        .Extension("WriteChars", static_cast<void (*)(W&, string_view)>(&X::WriteChars))
        .Extension("WriteChars", static_cast<void (*)(W&, string_view, int, int)>(&X::WriteChars))
        .Extension("WriteString", &X::WriteString)
        .Extension("WriteBuffer", static_cast<void (*)(W&, string_view)>(&X::WriteBuffer))
        .Extension("WriteBuffer", static_cast<void (*)(W&, string_view, int, int)>(&X::WriteBuffer));
}
