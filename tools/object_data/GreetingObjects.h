#pragma once
// The greeting screen's two presentation objects: the listening test of the
// lower box, built from its question bank, and the seasonal wishes of the
// upper one, built from their wish book.

#include "tools/object_data/EmbeddedObjects.h"

#include <vector>

namespace fg::tools {

struct GreetingObject {
    const char* fileName;
    PresentationObject object;
};

std::vector<GreetingObject> greetingObjects(const formats::Image& icon32, formats::ppt::model::Presentation listeningTest);

// The seasonal wishes' object around its document.
PresentationObject seasonalWishesObject(const formats::Image& icon32, formats::ppt::model::Presentation document);

}  // namespace fg::tools
