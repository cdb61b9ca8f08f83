---@meta
-- Generated from the native registrations; do not edit.

---@class GameUtility
---@field AssetsFolderName string
---@overload fun(): GameUtility
local GameUtility = {}
Native.GameUtility = GameUtility

---@param arg1 string
---@param arg2 string
---@return boolean
function GameUtility.SafeWriteAllBytes(arg1, arg2) end

--- Writes a text file in UTF-8; false, with an error line, when it cannot.
---@param outFile string
---@param text string
---@return boolean
function GameUtility.SafeWriteAllText(outFile, text) end

---@param arg1 string
---@param arg2 string[]
---@return boolean
function GameUtility.SafeWriteAllLines(arg1, arg2) end

---@param arg1 string
---@return string?
function GameUtility.SafeReadAllBytes(arg1) end

--- The text of a file, or nil when it is missing.
---@param inFile string
---@return string?
function GameUtility.SafeReadAllText(inFile) end

---@param arg1 string
---@return string[]?
function GameUtility.SafeReadAllLines(arg1) end

---@param arg1 string
---@param arg2 string
---@return boolean
function GameUtility.SafeCopyFile(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return boolean
function GameUtility.SafeRenameFile(arg1, arg2) end

---@param arg1 string
---@return boolean
function GameUtility.SafeDeleteFile(arg1) end

---@param arg1 string
---@return boolean
function GameUtility.SafeDeleteDir(arg1) end

---@param arg1 string
---@return boolean
function GameUtility.SafeClearDir(arg1) end

---@param arg1 string
function GameUtility.DeleteFile(arg1) end

---@param arg1 string
function GameUtility.DeleteDirectory(arg1) end

---@param arg1 string
function GameUtility.CheckFileAndCreateDirWhenNeeded(arg1) end

---@param arg1 string
function GameUtility.CheckDirAndCreateWhenNeeded(arg1) end

---@param arg1 string
---@param arg2 string[]?
---@param arg3 boolean
---@return string[]?
function GameUtility.GetSpecifyFilesInFolder(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@return string[]?
function GameUtility.GetSpecifyFilesInFolder(arg1, arg2) end

---@param arg1 string
---@return string[]?
function GameUtility.GetAllFilesInFolder(arg1) end

---@param arg1 string
---@return string[]
function GameUtility.GetAllDirsInFolder(arg1) end

---@param arg1 string
---@return string
function GameUtility.GetFileExtension(arg1) end

---@param arg1 string
---@return integer
function GameUtility.GetDirectorySize(arg1) end

---@param arg1 string
---@param arg2 integer
function GameUtility.DeleteAvatarDescending(arg1, arg2) end

---@param arg1 string
---@return string
function GameUtility.FormatToEnginePath(arg1) end

---@param arg1 string
---@return string
function GameUtility.FormatToSysFilePath(arg1) end

---@param arg1 string
---@return string?
function GameUtility.FullPathToAssetPath(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@return Texture2D?
function GameUtility.LoadTextureByPath(arg1, arg2, arg3) end

---@param arg1 Texture2D?
---@return Texture2D?
function GameUtility.GaussianBlur(arg1) end

--- The resource version of the content in use (the package manifest's).
---@return string
function GameUtility.GetResVersion() end

function GameUtility.QuitApp() end

