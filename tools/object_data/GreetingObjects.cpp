/*
 * Supplies the fixed details of the greeting screen's presentation objects: the output file name,
 * the icon path named in the cached picture's comment, and the object's saved and written file
 * times. at() turns each fixed UTC time into a FileTime through value().
 */
#include "tools/object_data/GreetingObjects.h"

namespace fg::tools {

using formats::cfb::FileTime;
using formats::cfb::UtcDateTime;
namespace model = formats::ppt::model;

namespace {

FileTime at(UtcDateTime time) { return FileTime::fromUtc(time).value(); }

}  // namespace

// Only one entry is returned: the listening test, which main writes into the output directory
// under this file name.
std::vector<GreetingObject> greetingObjects(const formats::Image& icon32, model::Presentation listeningTest) {
    const FileTime listeningSaved = at({2007, 12, 26, 10, 58, 30, 46});
    return {
        {"listening-test.obj",
         {std::move(listeningTest), icon32, "C:\\DOCUME~1\\ADMINI~1\\RABOCH~1\\QDKICON\\QDK32A.ICO", listeningSaved,
          at({2010, 7, 24, 13, 46, 16, 546})}},
    };
}

PresentationObject seasonalWishesObject(const formats::Image& icon32, model::Presentation document) {
    return {std::move(document), icon32, "C:\\PROGRA~1\\MICROS~2\\OFFICE11\\PPTICO.EXE",
            at({2010, 7, 24, 13, 45, 34, 546}), at({2010, 7, 24, 13, 46, 16, 671})};
}

}  // namespace fg::tools
