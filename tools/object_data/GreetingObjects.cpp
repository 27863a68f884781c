#include "tools/object_data/GreetingObjects.h"

namespace fg::tools {

using formats::cfb::FileTime;
using formats::cfb::UtcDateTime;
namespace model = formats::ppt::model;

namespace {

FileTime at(UtcDateTime time) { return FileTime::fromUtc(time).value(); }

// The presentation's own last save stands a fraction of a second before the
// object's save by its server.
FileTime before(FileTime time, std::uint64_t milliseconds) {
    return FileTime{time.ticks - milliseconds * FileTime::kTicksPerMillisecond};
}

// Where the placeholder slide's two text boxes stand, in master units.
constexpr model::Rect kTitleBox{576, 288, 5184, 1152};
constexpr model::Rect kBodyBox{576, 1296, 5184, 3888};

model::CharacterStyle sized(std::uint16_t size, bool bold = false) {
    model::CharacterStyle style;
    style.size = size;
    style.bold = bold;
    return style;
}

// A title box and a body box of one paragraph a line.
model::Slide placeholderSlide(std::u16string title, const std::vector<std::u16string>& body) {
    model::Slide slide;
    slide.title = title;
    model::Shape titleBox;
    titleBox.bounds = kTitleBox;
    titleBox.text = model::plainText(std::move(title), sized(36, true));
    model::Shape bodyBox;
    bodyBox.bounds = kBodyBox;
    for (const std::u16string& line : body)
        bodyBox.text.paragraphs.push_back({{{line, sized(24)}}, model::Alignment::Left});
    slide.shapes = {std::move(titleBox), std::move(bodyBox)};
    return slide;
}

model::Presentation titleDocument(std::u16string title, const std::vector<std::u16string>& body, FileTime lastSaved) {
    model::Presentation document;
    document.properties.title = title;
    document.properties.author = u"Frostgleam";
    document.properties.lastAuthor = u"Frostgleam";
    document.properties.userName = u"Frostgleam teacher";
    document.properties.lastSaved = lastSaved.ticks;
    document.properties.created = lastSaved.ticks;
    document.slides = {placeholderSlide(std::move(title), body)};
    return document;
}

}  // namespace

std::vector<GreetingObject> greetingObjects(const formats::Image& icon32) {
    const FileTime listeningSaved = at({2007, 12, 26, 10, 58, 30, 46});
    return {
        {"listening-test.obj",
         {titleDocument(u"Listening test: hear it, don't see it",
                        {u"Тест на понимание разговорного английского на слух: пять коварных времён.",
                         u"Эта презентация ещё готовится."},
                        before(listeningSaved, 343)),
          icon32, "C:\\DOCUME~1\\ADMINI~1\\RABOCH~1\\QDKICON\\QDK32A.ICO", listeningSaved,
          at({2010, 7, 24, 13, 46, 16, 546})}},
    };
}

PresentationObject seasonalWishesObject(const formats::Image& icon32, model::Presentation document) {
    return {std::move(document), icon32, "C:\\PROGRA~1\\MICROS~2\\OFFICE11\\PPTICO.EXE",
            at({2010, 7, 24, 13, 45, 34, 546}), at({2010, 7, 24, 13, 46, 16, 671})};
}

}  // namespace fg::tools
