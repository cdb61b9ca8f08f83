#pragma once

// Registers the battle formation scene's components for templates and scenes (fields in
// docs/formats.md).
void RegisterBattleComponentTypes();
