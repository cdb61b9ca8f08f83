#pragma once

// Registers the small scene components for object templates.
void RegisterSceneComponentTypes();
