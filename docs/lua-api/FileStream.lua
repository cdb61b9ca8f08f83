---@meta
-- Generated from the native registrations; do not edit.

---@class FileStream : Stream
---@overload fun(arg1: string): FileStream
local FileStream = {}
Native.FileStream = FileStream

