#pragma once

// Registers the world map's scene-configured components for templates and scenes (fields in
// docs/formats.md): MapNodeScale and MarchLine.
void RegisterWorldMapComponentTypes();
