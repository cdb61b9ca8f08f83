#pragma once

// Fixed texts of the test-scene components: template type and field names.
namespace test_texts {

inline constexpr const char* kNpcSpawnTest = "NpcSpawnTest";
inline constexpr const char* kSpawnTarget = "spawnTarget";
inline constexpr const char* kSpawnCount = "spawnCount";

inline constexpr const char* kTestMove = "TestMove";
inline constexpr const char* kSpeed = "Speed";

} // namespace test_texts
