#pragma once

// Which kind of material property a colour component writes.
enum class PropertyType { None = 0, Color = 1 };
