#pragma once

namespace lua {
class Environment;
}

// Stream, MemoryStream, FileStream and BinaryWriter.
void BindBinaryWriter(lua::Environment& environment);
