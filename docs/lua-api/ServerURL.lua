---@meta
-- Generated from the native registrations; do not edit.

---@class ServerURL
---@field url string
---@field loginUrl string
---@field https boolean
---@field groupName string
---@field serverId integer
---@field owner string
local ServerURL = {}
Native.ServerURL = ServerURL

