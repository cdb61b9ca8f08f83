---@meta
-- Generated from the native registrations; do not edit.

---@class LuaManager
---@field Instance LuaManager?
---@field HasGameStart boolean
local LuaManager = {}
Native.LuaManager = LuaManager

---@param arg1 string
---@return string?
---@return string
function LuaManager.CustomLoader(arg1) end

---@param arg1 string
---@return boolean
function LuaManager:SafeDoString(arg1) end

function LuaManager:Restart() end

function LuaManager:StopHotfix() end

function LuaManager:StopGame() end

---@param arg1 boolean
function LuaManager:StartHotfix(arg1) end

---@param arg1 string
function LuaManager:ReloadScript(arg1) end

---@return boolean
function LuaManager:StartGame() end

function LuaManager:OnInit() end

