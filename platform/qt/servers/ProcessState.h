#pragma once
// Whether a process, ours or not, still runs.

#include <sys/types.h>

namespace fg::platform::qt {

// True while the process exists and has not ended: a zombie that nobody has
// reaped yet counts as ended. Never true for 0 or less, which name groups.
bool processRuns(pid_t pid);

}  // namespace fg::platform::qt
