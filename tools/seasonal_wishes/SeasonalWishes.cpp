/*
 * Assembles the whole presentation: the shared look, the document properties and the two embedded
 * sounds. A one-slide copy of the menu is written out as an embedded compound file and rendered
 * twice, once as the title slide's picture and once as the thumbnail. The picture store is built
 * around that rendering. The sections then add their slides in order while filling one list of
 * linked clips. A failure in the time conversion, the writer or the renderer returns early through
 * FG_TRY.
 */
#include "tools/seasonal_wishes/SeasonalWishes.h"

#include "formats/cfb/FileTime.h"
#include "formats/ppt/PresentationWriter.h"
#include "formats/ppt/render/SlideMetafile.h"
#include "tools/seasonal_wishes/PictureStore.h"
#include "tools/seasonal_wishes/Sections.h"
#include "tools/seasonal_wishes/SlideNumbers.h"

namespace fg::tools::seasonal_wishes {

using formats::cfb::FileTime;

namespace {

constexpr const char16_t* kSlideTitle = u"Презентация PowerPoint";
// The embedded copy's picture: half the slide's size. The thumbnail of the
// document's first slide: a quarter.
constexpr double kObjectPictureScale = 0.5;
constexpr double kThumbnailScale = 0.25;

formats::Result<model::DocumentProperties> properties(const WishBook& book) {
    model::DocumentProperties properties;
    properties.title = book.programName;
    properties.author = book.author;
    properties.lastAuthor = book.coAuthor;
    properties.company = u"Quendrel Courses";
    properties.userName = book.coAuthor;
    properties.revision = u"86";
    // FileTime::fromUtc returns a Result, so a refused time ends properties() with that error.
    FG_TRY(FileTime created, FileTime::fromUtc({2000, 12, 13, 10, 21, 7, 0}));
    // A fraction of a second before the object holding it was saved.
    FG_TRY(FileTime saved, FileTime::fromUtc({2010, 7, 24, 13, 45, 34, 468}));
    properties.created = created.ticks;
    properties.lastSaved = saved.ticks;
    // Nine hours and 46 minutes is 586 minutes, times 60 000 ms, giving 35 160 000 ms, which is
    // then scaled to FileTime ticks.
    properties.editingTime = (9 * 60 + 46) * 60 * 1000 * FileTime::kTicksPerMillisecond;
    // The counts as the summary of the last save gives them.
    properties.wordCount = 1395;
    properties.paragraphCount = 151;
    properties.documentSummaryCodePage = 65001;
    properties.serversHeading = u"Внедренные серверы OLE";
    return properties;
}

// What the document and its embedded copy share: fonts, design, colours.
void setLook(model::Presentation& document) {
    document.fonts = {u"Times New Roman", u"Tahoma", u"Comic Sans MS"};
    document.designName = u"Default Design";
    document.colorScheme = {.background = {0xFF, 0xFF, 0xFF},
                            .textAndLines = {0x00, 0x00, 0x00},
                            .shadows = {0x80, 0x80, 0x80},
                            .titleText = {0x00, 0x00, 0x00},
                            .fills = {0x00, 0xCC, 0x99},
                            .accent = {0x33, 0x33, 0xCC},
                            .accentAndHyperlink = {0xCC, 0xCC, 0xFF},
                            .accentAndFollowedHyperlink = {0xB2, 0xB2, 0xB2}};
}

model::EmbeddedSound song(const WishBook& book, const Assets& assets) {
    return {book.songName, u".WAV", 2, assets.song};
}

// The one-slide copy of the menu that the title slide shows; its song plays
// with its transition until the next sound.
model::Presentation objectCopy(const WishBook& book, const Assets& assets,
                               const model::DocumentProperties& properties) {
    model::Presentation copy;
    setLook(copy);
    copy.properties = properties;
    // With the song alone in the list, index 0 in the copy is the same sound as kSongSound.
    copy.sounds = {song(book, assets)};
    copy.slides = {objectSlide(book)};
    copy.slides.front().title = kSlideTitle;
    // Sound 0 is the copy's song; looping keeps it playing until the next sound.
    copy.slides.front().transition.sound = 0;
    copy.slides.front().transition.loopSound = true;
    return copy;
}

}  // namespace

formats::Result<model::Presentation> buildSeasonalWishes(const WishBook& book, const Assets& assets) {
    model::Presentation document;
    setLook(document);
    FG_TRY(document.properties, properties(book));
    document.showSettings = model::ShowSettings{};
    // This order fixes kSongSound at 0 and kApplauseSound at 1, as the sections expect.
    document.sounds = {song(book, assets), {book.applauseName, u".WAV", 5, assets.applause}};

    // The copy takes the document's properties, so it must be built after they are set.
    const model::Presentation copy = objectCopy(book, assets, document.properties);
    model::EmbeddedDocument object;
    // The copy is written as a complete compound file of class Slide and stored as the only
    // embedded object.
    FG_TRY(object.compoundFile, formats::ppt::writePresentationFile(copy, formats::ppt::DocumentClass::Slide));
    document.embeddedObjects = {std::move(object)};
    // Both renderings use the same slide. The half-scale one becomes the title slide's picture and
    // the quarter-scale one the thumbnail.
    FG_TRY(formats::ByteVector metafile,
           formats::ppt::render::renderSlideMetafile(copy, copy.slides.front(), kObjectPictureScale));
    FG_TRY(document.properties.thumbnail,
           formats::ppt::render::renderSlideMetafile(copy, copy.slides.front(), kThumbnailScale));
    // The metafile is moved into the object-picture slot, so it is not used after this line.
    document.pictures = pictureStore(assets, std::move(metafile));

    // wishSlides and photoSlides append to this list in call order, so the clip indices the photo
    // slides get depend on how many clips the wish slides added.
    Clips clips;
    // The order follows SlideNumbers.h: slides 1 to 3, wishes 4 to 15, photos 16 to 28, end 29,
    // sound folder 30.
    document.slides = {titleSlide(), menuSlide(book), introductionSlide(book)};
    for (model::Slide& slide : wishSlides(book, clips)) document.slides.push_back(std::move(slide));
    for (model::Slide& slide : photoSlides(book, clips)) document.slides.push_back(std::move(slide));
    document.slides.push_back(endSlide());
    document.slides.push_back(soundFolderSlide(book));
    // Runs after every section has added its slides, so each slide gets the same title.
    for (model::Slide& slide : document.slides) slide.title = kSlideTitle;
    // Moved in only after both sections have finished adding clips.
    document.clips = std::move(clips);
    return document;
}

}  // namespace fg::tools::seasonal_wishes
