/*
 * Registers the stream classes and the binary writer with Lua. Scripts create a memory or file
 * stream and pass it to a writer, which shares ownership, so the stream lives on while the writer
 * holds it. Closing the writer closes that stream for its other holders too.
 */
#include "Platform/Lua/Class.h"
#include "Platform/Lua/Environment.h"
#include "Platform/Lua/Shared.h"
#include "Scripts/Common/Utility/Binary/BinaryLua.h"
#include "Scripts/Common/Utility/Binary/BinaryTexts.h"
#include "Scripts/Common/Utility/Binary/BinaryWriter.h"
#include "Scripts/Common/Utility/Binary/FileStream.h"
#include "Scripts/Common/Utility/Binary/MemoryStream.h"

#include <string>

void BindBinaryWriter(lua::Environment& environment) {
    lua_State* L = environment.State();
    namespace texts = binary_texts;
    // Stream comes first because the two concrete streams name it as their base; it gets no
    // constructor of its own here.
    lua::Class<Stream>(L, texts::kStreamClass)
        .Property("Length", &Stream::GetLength)
        .Method("Flush", &Stream::Flush)
        .Method("Close", &Stream::Close);
    lua::Class<MemoryStream, Stream>(L, texts::kMemoryStreamClass).Method("ToArray", &MemoryStream::ToArray);
    lua::SharedConstructor<MemoryStream>(L);
    lua::Class<FileStream, Stream>(L, texts::kFileStreamClass);
    lua::SharedConstructor<FileStream, std::string>(L);
    using W = BinaryWriter;
    lua::Class<W>(L, texts::kWriterClass)
        .Property("BaseStream", [](const W& writer) { return writer.GetStream(); })
        .Method("Flush", &W::Flush)
        .Method("Close", &W::Close);
    // With a stream alone, the encoding defaults to UTF-8; the second form takes an encoding name
    // and throws for an unknown one.
    lua::SharedConstructor<W, std::shared_ptr<Stream>>(L);
    lua::SharedConstructor<W, std::shared_ptr<Stream>, std::string_view>(L);
}
