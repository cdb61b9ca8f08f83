#pragma once

// Registers the queue and fixed-path components for object templates, with their fields.
void RegisterNavAgentComponents();
