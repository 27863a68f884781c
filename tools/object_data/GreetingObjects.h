#pragma once
// The greeting screen's two presentation objects: the listening test of the
// lower box and the seasonal wishes of the upper one. Until the listening
// test is authored, it holds a title slide naming what it will be.

#include "tools/object_data/EmbeddedObjects.h"

#include <vector>

namespace fg::tools {

struct GreetingObject {
    const char* fileName;
    PresentationObject object;
};

std::vector<GreetingObject> greetingObjects(const formats::Image& icon32);

// The seasonal wishes' object around its document.
inline constexpr const char* kSeasonalWishesFile = "seasonal-wishes.obj";
PresentationObject seasonalWishesObject(const formats::Image& icon32, formats::ppt::model::Presentation document);

}  // namespace fg::tools
