---@meta
-- Generated from the native registrations; do not edit.

---@class MemoryStream : Stream
---@overload fun(): MemoryStream
local MemoryStream = {}
Native.MemoryStream = MemoryStream

---@return string
function MemoryStream:ToArray() end

