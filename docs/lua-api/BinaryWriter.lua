---@meta
-- Generated from the native registrations; do not edit.

---@class BinaryWriter
---@field BaseStream Stream?
---@overload fun(arg1: Stream?): BinaryWriter
---@overload fun(arg1: Stream?, arg2: string): BinaryWriter
local BinaryWriter = {}
Native.BinaryWriter = BinaryWriter

function BinaryWriter:Flush() end

function BinaryWriter:Close() end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriter:WriteByte(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriter:WriteSbyte(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 boolean
function BinaryWriter:WriteBool(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriter:WriteShort(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriter:WriteUShort(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriter:WriteInt(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriter:WriteUInt(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriter:WriteLong(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriter:WriteULong(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 number
function BinaryWriter:WriteFloat(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 number
function BinaryWriter:WriteDouble(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 number
function BinaryWriter:WriteDecimal(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 integer
function BinaryWriter:WriteChar(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 string
function BinaryWriter:WriteChars(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
function BinaryWriter:WriteChars(arg1, arg2, arg3, arg4) end

---@param arg1 BinaryWriter
---@param arg2 string
function BinaryWriter:WriteString(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 string
function BinaryWriter:WriteBuffer(arg1, arg2) end

---@param arg1 BinaryWriter
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
function BinaryWriter:WriteBuffer(arg1, arg2, arg3, arg4) end

