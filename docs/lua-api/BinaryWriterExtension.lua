---@meta
-- Generated from the native registrations; do not edit.

---@class BinaryWriterExtension
local BinaryWriterExtension = {}
Native.BinaryWriterExtension = BinaryWriterExtension

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriterExtension.WriteByte(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriterExtension.WriteSbyte(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 boolean
function BinaryWriterExtension.WriteBool(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriterExtension.WriteShort(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriterExtension.WriteUShort(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriterExtension.WriteInt(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriterExtension.WriteUInt(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriterExtension.WriteLong(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriterExtension.WriteULong(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 number
function BinaryWriterExtension.WriteFloat(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 number
function BinaryWriterExtension.WriteDouble(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 number
function BinaryWriterExtension.WriteDecimal(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriterExtension.WriteChar(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 string
function BinaryWriterExtension.WriteChars(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
function BinaryWriterExtension.WriteChars(arg1, arg2, arg3, arg4) end

---@param arg1 BinaryWriter
---@param arg2 string
function BinaryWriterExtension.WriteString(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 string
function BinaryWriterExtension.WriteBuffer(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
function BinaryWriterExtension.WriteBuffer(arg1, arg2, arg3, arg4) end

