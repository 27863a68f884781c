#pragma once
// The listening test as the greeting screen stores it: built from its
// question bank, its previews written as embedded one-slide documents and
// drawn as metafiles, and its thumbnail the first preview's drawing.

#include "formats/core/Result.h"
#include "formats/ppt/model/Presentation.h"

#include <string>

namespace fg::tools {

formats::Result<formats::ppt::model::Presentation> listeningTestDocument(const std::string& bankPath);

}  // namespace fg::tools
