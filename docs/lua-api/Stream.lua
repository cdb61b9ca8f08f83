---@meta
-- Generated from the native registrations; do not edit.

---@class Stream
---@field Length integer
local Stream = {}
Native.Stream = Stream

function Stream:Flush() end

function Stream:Close() end

