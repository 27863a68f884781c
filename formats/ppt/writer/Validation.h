#pragma once
// The checks made before anything is written, so that bad input comes back
// as an error naming the slide and shape, never as a fault while writing.

#include "formats/core/Result.h"
#include "formats/ppt/model/Presentation.h"

namespace fg::formats::ppt {

Status validatePresentation(const model::Presentation& presentation);

}  // namespace fg::formats::ppt
