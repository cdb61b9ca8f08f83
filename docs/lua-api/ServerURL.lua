---@meta
-- Generated from the native registrations; do not edit.

---@class ServerURL
---@field url string Default: "".
---@field loginUrl string Default: "".
---@field https boolean Default: false.
---@field groupName string Default: "".
---@field serverId integer Default: 0.
---@field owner string Default: "".
local ServerURL = {}
Native.ServerURL = ServerURL

