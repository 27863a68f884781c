#pragma once
// Reads a presentation in the 97-2003 binary format from the streams of its
// compound file: the persist objects through `Current User`, the user edits
// and their persist directories; the document's show settings, external
// objects, sound collection, picture store and slide list; every slide in
// the list's order and the notes pages of the notes list; and the two
// property-set streams with the hyperlink list. Every read is
// bounds-checked and an error names the byte offset in its stream.

#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "formats/ppt/reader/Presentation.h"

namespace fg::formats::ppt::reader {

// The streams read; an empty span is a stream the file lacks. Only
// `PowerPoint Document` and `Current User` are required.
struct PresentationStreamView {
    Bytes powerPointDocument;
    Bytes currentUser;
    Bytes pictures;
    Bytes summaryInformation;
    Bytes documentSummaryInformation;
};

class PresentationReader {
public:
    // The presentation holds views into the streams: they must outlive it.
    static Result<Presentation> read(const PresentationStreamView& streams);
};

// A presentation read from a compound file, with the copies of the streams
// its views point into. Movable, not copyable: a move keeps the buffers.
class PresentationFile {
public:
    static Result<PresentationFile> open(Bytes compoundFile);

    PresentationFile(PresentationFile&&) = default;
    PresentationFile& operator=(PresentationFile&&) = default;
    PresentationFile(const PresentationFile&) = delete;
    PresentationFile& operator=(const PresentationFile&) = delete;

    const Presentation& presentation() const { return presentation_; }

private:
    PresentationFile() = default;

    ByteVector document_;
    ByteVector currentUser_;
    ByteVector pictures_;
    ByteVector summary_;
    ByteVector documentSummary_;
    Presentation presentation_;
};

}  // namespace fg::formats::ppt::reader
