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

---@param arg1 integer
function BinaryWriter:WriteByte(arg1) end

---@param arg1 integer
function BinaryWriter:WriteSbyte(arg1) end

---@param arg1 boolean
function BinaryWriter:WriteBool(arg1) end

---@param arg1 integer
function BinaryWriter:WriteShort(arg1) end

---@param arg1 integer
function BinaryWriter:WriteUShort(arg1) end

---@param arg1 integer
function BinaryWriter:WriteInt(arg1) end

---@param arg1 integer
function BinaryWriter:WriteUInt(arg1) end

---@param arg1 integer
function BinaryWriter:WriteLong(arg1) end

---@param arg1 integer
function BinaryWriter:WriteULong(arg1) end

---@param arg1 number
function BinaryWriter:WriteFloat(arg1) end

---@param arg1 number
function BinaryWriter:WriteDouble(arg1) end

---@param arg1 number
function BinaryWriter:WriteDecimal(arg1) end

---@param arg1 integer
function BinaryWriter:WriteChar(arg1) end

---@param arg1 string
function BinaryWriter:WriteChars(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
function BinaryWriter:WriteChars(arg1, arg2, arg3) end

---@param arg1 string
function BinaryWriter:WriteString(arg1) end

---@param arg1 string
function BinaryWriter:WriteBuffer(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
function BinaryWriter:WriteBuffer(arg1, arg2, arg3) end

