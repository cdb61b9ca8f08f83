---@meta
-- Generated from the native registrations; do not edit.

---@class Plot : Component
---@field WhetherShowBlackScreen boolean
---@field HasSkipped boolean
local Plot = {}
Native.Plot = Plot

function Plot:SkipPlot() end

function Plot:PausePlot() end

function Plot:ResumePlot() end

---@return UIPlot?
function Plot:GetUIPlot() end

---@return GComponent?
function Plot:GetUIPlotView() end

