#pragma once

namespace skeletal {

// Makes SkeletonAnimation nameable in templates and scenes, with its skeleton data asset.
void RegisterSkeletalComponents();

} // namespace skeletal
