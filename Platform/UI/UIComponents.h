#pragma once

namespace ui {

// Registers the UI's scene components for object templates and scenes under their type names
// (fields in docs/formats.md): UIPanel.
void RegisterUIComponents();

} // namespace ui
