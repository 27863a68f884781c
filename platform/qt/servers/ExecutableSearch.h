#pragma once
// Finding a program by name on a search path, as a shell would, but without
// one: only absolute directories count, and only regular files this user may
// execute.

#include <optional>
#include <string>
#include <string_view>

namespace fg::platform::qt {

// The absolute path of the first executable regular file called `name` in
// the directories of `searchPath` (colon-separated). Relative and empty
// entries are skipped, since they would depend on the current directory; a
// name with a slash is refused.
std::optional<std::string> findExecutable(std::string_view name, std::string_view searchPath);

// The process's PATH, or the system's default search path when it is unset.
std::string currentSearchPath();

}  // namespace fg::platform::qt
