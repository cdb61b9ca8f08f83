---@meta
-- Generated from the native registrations; do not edit.

---@class PhotoPicker
---@field Instance PhotoPicker?
local PhotoPicker = {}
Native.PhotoPicker = PhotoPicker

---@return integer
function PhotoPicker:OpenCamera() end

---@return integer
function PhotoPicker:OpenGallery() end

---@return integer
function PhotoPicker:GetAndroidVersion() end

function PhotoPicker:OpenAppSettings() end

function PhotoPicker:OnPhotoSelected() end

---@param arg1 string
function PhotoPicker:SetAvatarPath(arg1) end

