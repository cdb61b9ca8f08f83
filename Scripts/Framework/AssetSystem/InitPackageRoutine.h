#pragma once

#include "Platform/Engine/Routine.h"

// The start-up routine of the default package: initializes the asset system, creates the package (or takes
// the one that exists), makes it the default and initializes it in the play mode. With async it waits frame
// by frame; without, it completes within its first step, or gives up with an error after a fixed
// wall-clock budget. A failure is logged and ends the routine.
engine::Routine InitPackageRoutine(int playMode, bool async);
