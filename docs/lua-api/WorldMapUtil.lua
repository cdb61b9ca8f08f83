---@meta
-- Generated from the native registrations; do not edit.

---@class WorldMapUtil
local WorldMapUtil = {}
Native.WorldMapUtil = WorldMapUtil

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@return integer
function WorldMapUtil.GetGridIndex(arg1, arg2, arg3) end

---@param arg1 integer
---@return Vector2
function WorldMapUtil.GetGridPos(arg1) end

---@param arg1 WorldMapData
---@param arg2 Camera?
---@return integer
function WorldMapUtil.GetGroundLayerIndex(arg1, arg2) end

---@param arg1 WorldMapData
---@param arg2 Camera?
---@return integer
function WorldMapUtil.GetBlockLayerIndex(arg1, arg2) end

---@param arg1 Material?
---@param arg2 WorldMapData
---@param arg3 Camera?
---@param arg4 integer
function WorldMapUtil.UpdateGroundMtrl(arg1, arg2, arg3, arg4) end

---@param arg1 Material?
---@param arg2 WorldMapData
---@param arg3 Camera?
function WorldMapUtil.UpdateTopMapMtrl(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 number
---@return Vector3
function WorldMapUtil.CalcDecorationPos(arg1, arg2, arg3, arg4) end

---@param arg1 number
---@return Mesh?
function WorldMapUtil.CreateGroundMesh(arg1) end

---@param arg1 string
---@param arg2 SceneObject?
---@param arg3 number
---@param arg4 Material?
---@param arg5 integer
---@return SceneObject?
function WorldMapUtil.CreateGround(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 SceneObject?
---@param arg2 number
---@param arg3 Material?
---@param arg4 integer
---@return SceneObject?
function WorldMapUtil.CreateNeighbouringGroundMask(arg1, arg2, arg3, arg4) end

---@param arg1 SceneObject?
---@param arg2 number
---@param arg3 number
---@param arg4 Vector4
---@param arg5 Material?
---@param arg6 Vector3
---@param arg7 number
---@return Transform?
function WorldMapUtil.CreateBorderLine(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

