---@meta
-- Generated from the native registrations; do not edit.

---@class RenderTexture : Texture
---@field format integer
---@field depth integer
---@overload fun(arg1: integer, arg2: integer, arg3: integer): RenderTexture
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4: integer): RenderTexture
local RenderTexture = {}
Native.RenderTexture = RenderTexture

