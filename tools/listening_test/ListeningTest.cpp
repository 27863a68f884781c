/*
 * Assembles the whole presentation. It sets the document properties and a picture store holding an
 * empty slot and the sound icon, then places every section in a Deck. Preview slides show a copy
 * of the finished slide after them, so they are placed last. For each one, a copy goes to the
 * PreviewFactory, the returned document and metafile are appended, and the preview slide points at
 * their indices. Only then are the slides taken, which fails on an empty or doubly filled
 * position. The clips are renumbered into slide order, and stale slide numbers are marked.
 */
#include "tools/listening_test/ListeningTest.h"

#include "formats/cfb/FileTime.h"
#include "tools/listening_test/Deck.h"
#include "tools/listening_test/Previews.h"
#include "tools/listening_test/Sections.h"
#include "tools/listening_test/SoundIcon.h"
#include "tools/listening_test/StaleSlideNumbers.h"

namespace fg::tools::listening_test {

using formats::cfb::FileTime;

namespace {

// A fixed count written into the properties; it is not computed from the slides.
constexpr std::int32_t kWordCount = 16923;

formats::Result<model::DocumentProperties> properties() {
    model::DocumentProperties properties;
    properties.title = Deck::kSlideTitle;
    properties.author = u"Frostgleam";
    properties.lastAuthor = u"Frostgleam";
    properties.company = u"Frostgleam";
    properties.userName = u"Frostgleam teacher";
    properties.revision = u"844";
    // FG_TRY returns the error from buildListeningTest's call if a time cannot be converted.
    FG_TRY(FileTime created, FileTime::fromUtc({2007, 12, 6, 9, 12, 40, 0}));
    // A fraction of a second before the object holding it was saved.
    FG_TRY(FileTime saved, FileTime::fromUtc({2007, 12, 26, 10, 58, 29, 703}));
    properties.created = created.ticks;
    properties.lastSaved = saved.ticks;
    properties.wordCount = kWordCount;
    return properties;
}

// The advice page's copy was made before "only" came into its English line.
void dropOnly(model::Slide& slide) {
    // Only " only" directly before a comma is removed, once per run, and the comma is kept: "the
    // course only, not" becomes "the course, not".
    static const std::u16string only = u" only";
    for (model::Shape& shape : slide.shapes)
        for (model::Paragraph& paragraph : shape.text.paragraphs)
            for (model::TextRun& run : paragraph.runs)
                if (auto at = run.text.find(only + u","); at != std::u16string::npos) run.text.erase(at, only.size());
}

// The clips in the order their slides come, each shape renumbered.
std::vector<model::LinkedClip> clipsInSlideOrder(std::vector<model::Slide>& slides,
                                                 const std::vector<model::LinkedClip>& made) {
    // A new clip entry is made for each clip shape in slide order. If the first such shape held
    // made-clip 7, it now holds 0.
    std::vector<model::LinkedClip> clips;
    for (model::Slide& slide : slides)
        for (model::Shape& shape : slide.shapes)
            if (shape.kind == model::Shape::Kind::MediaClip) {
                clips.push_back(made.at(shape.clip));
                shape.clip = clips.size() - 1;
            }
    return clips;
}

}  // namespace

formats::Result<model::Presentation> buildListeningTest(const QuestionBank& bank, const PreviewFactory& previews) {
    model::Presentation document;
    FG_TRY(document.properties, properties());
    FG_TRY(formats::ByteVector icon, soundIconPng());
    // Slot 1 must be the icon because Deck::kSoundIconSlot points there; the previews' metafiles
    // then start at slot 2.
    document.pictures = {model::Picture{}, model::Picture{model::Picture::Format::Png, std::move(icon)}};

    Deck deck;
    placeTitleAndMenus(deck);
    placeAssignment(deck);
    placeTimedTest(deck, bank);
    placeInfoPages(deck);
    placeDrills(deck, bank);

    // Set before the previews because previewCopy reads document.clips by the shapes' deck-order
    // indices.
    document.clips = deck.clips();
    for (const PreviewPlace& place : previewPlaces()) {
        // The previewed slide at position + 1 must already be placed, so every section is placed
        // before this loop.
        model::Presentation copy = previewCopy(document, deck.at(place.position + 1));
        if (place.position == order::kAdvicePreview) dropOnly(copy.slides.front());
        FG_TRY(PreviewParts parts, previews(copy));
        document.embeddedObjects.push_back(std::move(parts.document));
        document.pictures.push_back(std::move(parts.metafile));
        // The indices are those of the object and picture appended just above.
        deck.place(place.position,
                   previewSlide(place, document.embeddedObjects.size() - 1, document.pictures.size() - 1));
    }

    // Fails here if any preview position in previewPlaces was left unfilled.
    FG_TRY(document.slides, deck.takeSlides());
    // Runs after the previews are made, whose copies already hold their own clip lists.
    document.clips = clipsInSlideOrder(document.slides, deck.clips());
    markStaleSlideNumbers(document.slides);
    return document;
}

}  // namespace fg::tools::listening_test
