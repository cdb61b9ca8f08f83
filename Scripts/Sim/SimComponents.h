#pragma once

// Registers the door component for object templates, with its fields.
void RegisterSimComponents();
