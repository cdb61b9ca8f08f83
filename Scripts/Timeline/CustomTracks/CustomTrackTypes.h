#pragma once

// Makes the cut-scene tracks nameable in timeline documents and TimeMachineConditional in templates.
void RegisterCustomTracks();
