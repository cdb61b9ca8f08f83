#pragma once

// Makes Plot, UIPlot, UIFollow and CameraMask nameable in templates and scenes.
void RegisterPlotComponents();
