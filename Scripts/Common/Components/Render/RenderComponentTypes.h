#pragma once

// Registers the small render components for object templates.
void RegisterRenderComponentTypes();
