---@meta
-- Generated from the native registrations; do not edit.

---@class MessageName
---@field MN_TEST_MSG string
local MessageName = {}
Native.MessageName = MessageName

