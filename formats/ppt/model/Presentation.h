#pragma once
// What a presentation holds, as the writer takes it: its slides, the
// stores that shapes refer to by index (fonts, pictures, linked clips,
// embedded objects) and its document properties. Large bodies (pictures,
// embedded documents) are moved in, not copied.

#include "formats/core/ByteWriter.h"
#include "formats/ppt/model/Slide.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fg::formats::ppt::model {

// One slot of the picture store. An empty slot holds nothing and no shape
// refers to it.
struct Picture {
    enum class Format { Empty, Png, Jpeg, Wmf };
    Format format = Format::Empty;
    // The whole file: PNG, JPEG, or a placeable metafile (the writer stores
    // a metafile compressed, without its placeable header).
    ByteVector bytes;
};

// A sound clip linked to an outside file: the presentation holds its path,
// never its data.
struct LinkedClip {
    std::u16string path;
    bool loop = false;
};

// A one-slide presentation embedded whole, as a compound file of its own.
struct EmbeddedDocument {
    std::u16string progId = u"PowerPoint.Slide.8";
    std::u16string menuName = u"Слайд";
    std::u16string clipboardName = u"Слайд Microsoft PowerPoint";
    ByteVector compoundFile;
};

struct DocumentProperties {
    std::u16string title;
    std::u16string author;
    std::u16string lastAuthor;
    std::u16string company;
    std::u16string application = u"Microsoft PowerPoint";
    std::u16string revision = u"1";
    // FILETIME ticks (100 ns since 1601-01-01 UTC); 0 leaves the time out.
    std::uint64_t created = 0;
    std::uint64_t lastSaved = 0;
    std::uint64_t editingTime = 0;
    // 0: the words of the slides' texts are counted.
    std::int32_t wordCount = 0;
    // A placeable metafile of the first slide; empty leaves it out.
    ByteVector thumbnail;
    std::u16string presentationFormat = u"Экран";
    // Named in the `Current User` stream; at most 255 characters.
    std::u16string userName;
};

struct Presentation {
    DocumentProperties properties;
    std::vector<std::u16string> fonts{u"Times New Roman", u"Tahoma"};
    std::u16string designName = u"Оформление по умолчанию";
    std::vector<Slide> slides;
    std::vector<Picture> pictures;
    std::vector<LinkedClip> clips;
    std::vector<EmbeddedDocument> embeddedObjects;
};

}  // namespace fg::formats::ppt::model
