#pragma once
// Writes each kind of asset into a folder; false (with a message on the
// error stream) when a file cannot be written or an encoder fails.

#include <string>

namespace fg::tools {

bool writePhotos(const std::string& folder);
bool writeDecorations(const std::string& folder);
bool writeSoundIcon(const std::string& folder);
bool writeApplause(const std::string& folder);
bool writeSong(const std::string& lame, const std::string& folder);

}  // namespace fg::tools
