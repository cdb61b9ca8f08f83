#pragma once

// Registers the navigation components for object templates, with their fields.
void RegisterNavSplineComponents();
