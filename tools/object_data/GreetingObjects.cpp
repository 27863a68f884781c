#include "tools/object_data/GreetingObjects.h"

namespace fg::tools {

using formats::cfb::FileTime;
using formats::cfb::UtcDateTime;

namespace {

FileTime at(UtcDateTime time) { return FileTime::fromUtc(time).value(); }

// The presentation's own last save stands a fraction of a second before the
// object's save by its server.
FileTime before(FileTime time, std::uint64_t milliseconds) {
    return FileTime{time.ticks - milliseconds * FileTime::kTicksPerMillisecond};
}

formats::ppt::PresentationDocument titleDocument(std::u16string title, std::u16string body, FileTime lastSaved) {
    formats::ppt::PresentationDocument document;
    document.title = title;
    document.author = u"Frostgleam";
    document.lastAuthor = u"Frostgleam";
    document.userName = u"Frostgleam teacher";
    document.lastSaved = lastSaved.ticks;
    document.created = lastSaved.ticks;
    document.slides = {{std::move(title), std::move(body)}};
    return document;
}

}  // namespace

std::vector<GreetingObject> greetingObjects(const formats::Image& icon32) {
    const FileTime listeningSaved = at({2007, 12, 26, 10, 58, 30, 46});
    const FileTime wishesSaved = at({2010, 7, 24, 13, 45, 34, 546});
    return {
        {"listening-test.obj",
         {titleDocument(u"Listening test: hear it, don't see it",
                        u"Тест на понимание разговорного английского на слух: пять коварных времён.\n"
                        u"Эта презентация ещё готовится.",
                        before(listeningSaved, 343)),
          icon32, "C:\\DOCUME~1\\ADMINI~1\\RABOCH~1\\QDKICON\\QDK32A.ICO", listeningSaved,
          at({2010, 7, 24, 13, 46, 16, 546})}},
        {"seasonal-wishes.obj",
         {titleDocument(u"Awesome Christmas wishes",
                        u"Классные пожелания к Рождеству с переводом.\nЭта презентация ещё готовится.",
                        before(wishesSaved, 78)),
          icon32, "C:\\PROGRA~1\\MICROS~2\\OFFICE11\\PPTICO.EXE", wishesSaved, at({2010, 7, 24, 13, 46, 16, 671})}},
    };
}

}  // namespace fg::tools
