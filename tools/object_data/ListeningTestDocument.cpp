/*
 * Loads the question bank and builds the listening test, handing buildListeningTest the
 * slidePreview callback. That callback turns each one-slide copy into an embedded file plus its
 * drawing. Afterwards, the document's thumbnail is taken from the picture at kFirstPreviewSlot.
 */
#include "tools/object_data/ListeningTestDocument.h"

#include "formats/ppt/PresentationWriter.h"
#include "formats/ppt/render/SlideMetafile.h"
#include "tools/listening_test/ListeningTest.h"

namespace fg::tools {

namespace model = formats::ppt::model;
using listening_test::PreviewParts;

namespace {

// Half the slide: 5 x 3.75 in.
constexpr double kPreviewScale = 0.5;

// Needs at least one slide, since it renders front(). The half-scale drawing is used twice: as the
// copy's thumbnail before the copy is written, and as the returned WMF metafile.
formats::Result<PreviewParts> slidePreview(const model::Presentation& copy) {
    FG_TRY(formats::ByteVector drawing, formats::ppt::render::renderSlideMetafile(copy, copy.slides.front(), kPreviewScale));
    model::Presentation document = copy;
    document.properties.thumbnail = drawing;
    FG_TRY(formats::ByteVector file,
           formats::ppt::writePresentationFile(document, formats::ppt::DocumentClass::Slide));
    PreviewParts parts;
    parts.document.compoundFile = std::move(file);
    parts.metafile = {model::Picture::Format::Wmf, std::move(drawing)};
    return parts;
}

}  // namespace

formats::Result<model::Presentation> listeningTestDocument(const std::string& bankPath) {
    FG_TRY(listening_test::QuestionBank bank, listening_test::loadQuestionBank(bankPath));
    FG_TRY(model::Presentation document, listening_test::buildListeningTest(bank, slidePreview));
    // The first slide shows the title page's preview: its drawing stands for the document.
    document.properties.thumbnail = document.pictures.at(listening_test::kFirstPreviewSlot).bytes;
    return document;
}

}  // namespace fg::tools
