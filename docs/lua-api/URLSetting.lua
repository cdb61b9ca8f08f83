---@meta
-- Generated from the native registrations; do not edit.

---@class URLSetting
---@field SERVER_RESOURCE_URL string
---@field APP_DOWNLOAD_URL string
---@field LOGIN_URL string
---@field REPORT_ERROR_URL string
---@field SERVER_LIST_URL string
---@field NOTICE_URL string
---@field START_UP_URL string
local URLSetting = {}
Native.URLSetting = URLSetting

