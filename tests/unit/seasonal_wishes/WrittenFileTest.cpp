// The seasonal wishes as the writer writes them, read back as records: the
// counts that the document's readers rely on.

#include "BuiltSeasonalWishes.h"

#include "formats/cfb/CompoundFile.h"
#include "formats/core/Cp1251.h"
#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/ExObjectAtoms.h"
#include "formats/ppt/PictureRecords.h"
#include "formats/ppt/ShowAtoms.h"
#include "formats/ppt/SlideAtoms.h"
#include "tests/unit/formats_ppt/WrittenDocument.h"

#include <gtest/gtest.h>

#include <optional>

namespace fg::tools::seasonal_wishes {
namespace {

using namespace fg::tests::ppt;
namespace ppt = formats::ppt;

// The model is written once, on first use, and every test in this file reads that one result.
const Written& written() {
    static const Written document = write(builtSeasonalWishes());
    return document;
}

const RecordNode& documentRecord() { return written().records.front(); }

// Only top-level records are scanned; nested records of the wanted type are not found.
std::vector<const RecordNode*> topLevel(RecordType wanted) {
    std::vector<const RecordNode*> out;
    for (const RecordNode& record : written().records)
        if (record.header.recType == type(wanted)) out.push_back(&record);
    return out;
}

std::string utf8(const std::u16string& text) { return formats::utf16ToUtf8(text); }

// The identifiers of the slides, in the slide list's order.
std::vector<std::uint32_t> slideIds() {
    std::vector<std::uint32_t> ids;
    // The first SlideListWithText child, instance 0, holds the slide persist atoms in show order,
    // so index 15 here is slide 16.
    const RecordNode* list = documentRecord().child(type(RecordType::SlideListWithText), 0);
    // A helper that returns a value cannot ASSERT, so a missing list is thrown instead, and gtest
    // reports the uncaught exception as a failure of the test.
    if (!list) throw std::runtime_error("no slide list");
    for (const RecordNode* persist : all(*list, RecordType::SlidePersistAtom))
        ids.push_back(atom<ppt::SlidePersistAtom>(persist).slideId);
    return ids;
}

TEST(SeasonalWishesFile, ThirtySlidesTwentySevenHiddenThirteenNotes) {
    const std::vector<const RecordNode*> slideRecords = slides(written());
    ASSERT_EQ(slideRecords.size(), 30u);
    int hidden = 0, automatic = 0;
    for (const RecordNode* slide : slideRecords) {
        const auto info = atom<ppt::SlideShowSlideInfoAtom>(slide->child(type(RecordType::SlideShowSlideInfoAtom)));
        hidden += (info.flags & ppt::SlideShowSlideInfoAtom::fHidden) != 0;
        automatic += (info.flags & ppt::SlideShowSlideInfoAtom::fAutoAdvance) != 0;
    }
    // 27 is the 30 slides less the three shown ones: title, menu and end.
    EXPECT_EQ(hidden, 27);
    // The title, the twelve wish slides and twelve photo slides.
    EXPECT_EQ(automatic, 25);
    // Notes pages of the photo slides, beside the notes master.
    std::vector<std::uint32_t> notesFor;
    for (const RecordNode* notes : topLevel(RecordType::Notes))
        if (const auto page = atom<ppt::NotesAtom>(notes->child(type(RecordType::NotesAtom))); page.slideIdRef != 0)
            notesFor.push_back(page.slideIdRef);
    const std::vector<std::uint32_t> ids = slideIds();
    // ids.begin() + 15 is slide 16, and ids.begin() + 28 stops before slide 29, so the expected
    // list is the ids of slides 16 to 28 in order.
    EXPECT_EQ(notesFor, std::vector<std::uint32_t>(ids.begin() + 15, ids.begin() + 28));

    const auto show = atom<ppt::SlideShowDocInfoAtom>(documentRecord().child(type(RecordType::SlideShowDocInfoAtom)));
    // Masking and then comparing with the flag itself checks that auto-advance is set; the next
    // check requires that none of the loop, kiosk or browse flags is set.
    EXPECT_EQ(show.flags & ppt::SlideShowDocInfoAtom::fAutoAdvance, ppt::SlideShowDocInfoAtom::fAutoAdvance);
    EXPECT_EQ(show.flags & (ppt::SlideShowDocInfoAtom::fLoopContinuously | ppt::SlideShowDocInfoAtom::fKioskMode |
                            ppt::SlideShowDocInfoAtom::fBrowseMode),
              0);
    EXPECT_EQ((std::array<int, 3>{show.penRed, show.penGreen, show.penBlue}), (std::array<int, 3>{0xCC, 0xFF, 0xFF}));
}

// Hyperlink records stand in the order of the links on the slides: each
// slide link's location names its target in full ("id,number,title") or by
// the title alone, jumps hold no text, web links their address.
TEST(SeasonalWishesFile, HyperlinkRecordsNameTheirSlidesInFullOrByTitle) {
    using Kind = model::ClickAction::Kind;
    const RecordNode* objects = documentRecord().child(type(RecordType::ExObjList));
    ASSERT_NE(objects, nullptr);
    const std::vector<const RecordNode*> records = all(*objects, RecordType::ExHyperlink);
    std::vector<const model::ClickAction*> links;
    // Links are collected in slide order and then shape order, skipping media actions, which get
    // no hyperlink record; record i is then paired with link i, so the two counts must agree
    // first.
    for (const model::Slide& slide : builtSeasonalWishes().slides)
        for (const model::Shape& shape : slide.shapes)
            if (shape.action && shape.action->kind != Kind::PlayMedia) links.push_back(&*shape.action);
    ASSERT_EQ(records.size(), 103u);
    ASSERT_EQ(links.size(), records.size());

    const std::vector<std::uint32_t> ids = slideIds();
    ASSERT_EQ(ids.size(), 30u);
    // Reads the CString child of the given instance as UTF-8, or returns nothing when the link has
    // no such child; instance 3 is read as the location and instance 1 as the target.
    const auto text = [](const RecordNode* link, std::uint16_t instance) -> std::optional<std::string> {
        const RecordNode* string = link->child(type(RecordType::CString), instance);
        if (!string) return std::nullopt;
        return utf8(atom<ppt::CString>(string).text);
    };
    int titleOnly = 0;
    std::vector<std::string> stale;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const model::ClickAction& link = *links[i];
        const std::optional<std::string> location = text(records[i], 3), target = text(records[i], 1);
        switch (link.kind) {
            case Kind::SlideById: {
                const std::size_t number = link.targetSlide + 1;
                // A link with a stated number keeps that number in its title while pointing
                // elsewhere: the link to slide 30 stating 28 must carry the title Слайд 28 and, in
                // full form, slide 30's id, then 30, then that title.
                const std::string title = "Слайд " + std::to_string(link.statedNumber.value_or(number));
                if (link.statedNumber) stale.push_back(title + " for slide " + std::to_string(number));
                if (link.locationForm == model::ClickAction::LocationForm::TitleOnly) {
                    ++titleOnly;
                    EXPECT_EQ(location, title) << "link " << i;
                } else {
                    EXPECT_EQ(location,
                              std::to_string(ids[link.targetSlide]) + "," + std::to_string(number) + "," + title)
                        << "link " << i;
                }
                break;
            }
            case Kind::WebPage:
                EXPECT_EQ(target, utf8(link.address)) << "link " << i;
                EXPECT_EQ(target->rfind("https://www.example.org/", 0), 0u);
                break;
            default:
                // Links of the other kinds, first slide or next slide, must carry neither string.
                EXPECT_TRUE(!location && !target) << "link " << i;
        }
    }
    // Only two links carry a stated number, and they are listed in link order.
    EXPECT_EQ(titleOnly, 30);
    EXPECT_EQ(stale, (std::vector<std::string>{"Слайд 28 for slide 30", "Слайд 4 for slide 16"}));
}

TEST(SeasonalWishesFile, ClipsObjectSoundsAndPictures) {
    const RecordNode* objects = documentRecord().child(type(RecordType::ExObjList));
    ASSERT_NE(objects, nullptr);
    // The thirteen media atoms match the thirteen movie records, and each must have clear flags.
    const std::vector<const RecordNode*> media = all(*objects, RecordType::ExMediaAtom);
    EXPECT_EQ(media.size(), 13u);
    for (const RecordNode* atomRecord : media) {
        const auto clip = atom<ppt::ExMediaAtom>(atomRecord);
        EXPECT_EQ(clip.flags, 0);
        // Where a clip's file is missing, LibreOffice plays the embedded sound
        // of the clip's number: the song and the applause are numbers 2 and 5.
        EXPECT_NE(clip.exObjId, 2u);
        EXPECT_NE(clip.exObjId, 5u);
    }
    EXPECT_EQ(all(*objects, RecordType::ExMCIMovie).size(), 13u);
    EXPECT_EQ(all(*objects, RecordType::ExOleEmbed).size(), 1u);
    EXPECT_EQ(topLevel(RecordType::ExOleObjStg).size(), 1u);

    const RecordNode* sounds = documentRecord().child(type(RecordType::SoundCollection));
    ASSERT_NE(sounds, nullptr);
    std::vector<std::string> numbers;
    // Each sound's number is stored as text in its CString of instance kNumber, and the collection
    // must list 2 and then 5.
    for (const RecordNode* sound : all(*sounds, RecordType::Sound))
        numbers.push_back(
            utf8(atom<ppt::CString>(sound->child(type(RecordType::CString), ppt::SoundStrings::kNumber)).text));
    EXPECT_EQ(numbers, (std::vector<std::string>{"2", "5"}));

    // Picture store entries are gathered from the whole document record tree; of the 29, only slot
    // 26 has the Error blip type.
    const std::vector<const RecordNode*> store = all(documentRecord(), RecordType::OfficeArtFBSE);
    ASSERT_EQ(store.size(), 29u);
    for (std::size_t slot = 0; slot < store.size(); ++slot)
        EXPECT_EQ(atom<ppt::OfficeArtFBSE>(store[slot]).btWin32 == ppt::BlipType::Error, slot == 26) << slot;
}

TEST(SeasonalWishesFile, AnimationRecordsOnEverySlideThatHasSteps) {
    const std::vector<const RecordNode*> slideRecords = slides(written());
    // The narration of each wish slide; the entrances of the photo slides.
    const std::vector<std::size_t> steps{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                         1, 2, 2, 2, 3, 2, 2, 3, 2, 3, 3, 3, 4, 0, 0};
    // Expected animation atom counts by slide: none on slides 1 to 3, 29 and 30, one on slides 4
    // to 16, and two to four on slides 17 to 28.
    for (std::size_t i = 0; i < slideRecords.size(); ++i) {
        EXPECT_EQ(all(*slideRecords[i], RecordType::AnimationInfoAtom).size(), steps[i]) << "slide " << i + 1;
        // The photo slides also carry the later model's timing trees.
        const bool photo = i + 1 >= 16 && i + 1 <= 28;
        // ProgTags must be present on slides 16 to 28 and absent on all the others.
        EXPECT_EQ(slideRecords[i]->child(type(RecordType::ProgTags)) != nullptr, photo) << "slide " << i + 1;
    }
}

// The title slide's object: a one-slide presentation of its own, whose
// slide repeats three shapes of the menu and plays its own copy of the song
// with its transition, until the next sound.
TEST(SeasonalWishesFile, TheEmbeddedCopyIsAOneSlidePresentation) {
    // The title slide's object is the first embedded object; at() throws if the model has none.
    auto file = formats::cfb::CompoundFile::open(builtSeasonalWishes().embeddedObjects.at(0).compoundFile);
    ASSERT_TRUE(file.ok()) << file.error().describe();
    EXPECT_EQ(file->root().clsid, ppt::CLSID_PowerPointSlide8);
    const auto* stream = file->find(ppt::PresentationStreams::kPowerPointDocument);
    ASSERT_NE(stream, nullptr);
    auto bytes = file->readStream(*stream);
    ASSERT_TRUE(bytes.ok());
    auto records = RecordTree::read(*bytes);
    ASSERT_TRUE(records.ok()) << records.error().describe();
    std::vector<const RecordNode*> copies;
    // Only top-level Slide records are counted, so the copy must hold exactly one slide.
    for (const RecordNode& record : *records)
        if (record.header.recType == type(RecordType::Slide)) copies.push_back(&record);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(shapesOf(*copies[0]).size(), 3u);
    // With no interactive info atoms, no shape of the copy carries a click action.
    EXPECT_EQ(all(*copies[0], RecordType::InteractiveInfoAtom).size(), 0u);
    const auto info = atom<ppt::SlideShowSlideInfoAtom>(copies[0]->child(type(RecordType::SlideShowSlideInfoAtom)));
    constexpr std::uint16_t loopedSound = ppt::SlideShowSlideInfoAtom::fSound | ppt::SlideShowSlideInfoAtom::fLoopSound;
    // Unlike slide 16 of the main show, whose loop flag is clear, the copy's transition sound must
    // have both the sound flag and the loop flag set.
    EXPECT_EQ(info.flags & loopedSound, loopedSound);
    const RecordNode* sounds = records->front().child(type(RecordType::SoundCollection));
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(all(*sounds, RecordType::Sound).size(), 1u);
}

}  // namespace
}  // namespace fg::tools::seasonal_wishes
