#pragma once
// The greeting screen's two presentation objects: the listening test of the
// lower box and the seasonal wishes of the upper one. Until the documents
// themselves are authored, each holds a title slide naming what it will be.

#include "tools/object_data/EmbeddedObjects.h"

#include <vector>

namespace fg::tools {

struct GreetingObject {
    const char* fileName;
    PresentationObject object;
};

std::vector<GreetingObject> greetingObjects(const formats::Image& icon32);

}  // namespace fg::tools
