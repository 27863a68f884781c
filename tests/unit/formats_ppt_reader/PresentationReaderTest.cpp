// The presentation reader over small documents built record by record and
// over the writer's output: slides in list order with their show settings,
// shapes with fills, anchors, texts and actions, the external objects, the
// picture store and the document summary's hyperlink list.

#include "formats/ppt/PresentationWriter.h"
#include "formats/ppt/Zlib.h"
#include "formats/ppt/reader/PresentationReader.h"
#include "tests/presentation_fixtures/FixtureDocument.h"
#include "tests/unit/formats_ppt/SampleDocuments.h"

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::formats::ppt;
using namespace fg::formats::ppt::reader;
using namespace fg::testing;

namespace {

// Three slides: the first advances by itself after 1000 ms and holds a full-slide shape, a media
// icon and a text button; the second is hidden with 60000 ms; the third is empty.
FixtureDocument sampleDocument() {
    FixtureDocument document;
    document.links = {slideLink(258, 7), webLink(u"https://example.org/fp-test5.html")};
    document.clips = {{u"C:\\Sounds\\song.mp3", true}};
    // The embed declares a storage size of 12288 but carries only 40 bytes, so the reader must
    // report the declared size separately from the data.
    document.embeds = {{12288, ByteVector(40, std::byte{0x78})}};
    document.withPicture = true;

    FixtureSlide first;
    first.autoAdvance = true;
    first.milliseconds = 1000;
    first.shapes.push_back(fullSlideShape(FixtureShape::Fill::HitTestedUnfilled, jumpTo(3)));
    FixtureShape icon = boxShape(0, 0, 192, 192, {}, playMedia());
    icon.shapeType = 75;
    icon.clip = 0;
    icon.clipStartsWithSlide = true;
    icon.picture = 1;
    first.shapes.push_back(icon);
    // The \r between the two words is kept as it is, and the text reads back unchanged.
    FixtureShape button = boxShape(100, 672, 5660, 1584, u"Штраф\rнажмите", linkTo(0));
    button.shapeType = 189;
    first.shapes.push_back(button);

    FixtureSlide second;
    second.hidden = true;
    second.milliseconds = 60000;
    second.shapes.push_back(fullSlideShape(FixtureShape::Fill::Unfilled));
    // This link names the document's second link, the web address.
    second.shapes.push_back(boxShape(10, 20, 30, 40, u"web", linkTo(1, 8)));

    FixtureSlide third;
    document.slides = {first, second, third};
    return document;
}

TEST(PresentationReader, ReadsSlidesShapesAndTheirActions) {
    // The fixture's streams are packed into one compound file, and PresentationFile::open reads
    // them back from it.
    const ByteVector file = buildFixture(sampleDocument()).compoundFile();
    auto opened = PresentationFile::open(file);
    ASSERT_TRUE(opened.ok()) << opened.error().describe();
    const Presentation& doc = opened->presentation();

    EXPECT_EQ(doc.currentUser.userName, u"Tester");
    ASSERT_EQ(doc.edits.size(), 1u);
    EXPECT_EQ(doc.document.slideSizeX, 5760);
    EXPECT_EQ(doc.document.slideSizeY, 4320);
    EXPECT_FALSE(doc.showDocInfoFlags.has_value());

    ASSERT_EQ(doc.slides.size(), 3u);
    // The ids follow list order from 256, so slideById(257) must return the second slide.
    for (std::size_t i = 0; i < doc.slides.size(); ++i) EXPECT_EQ(doc.slides[i].slideId(), 256u + i);
    EXPECT_EQ(doc.slideById(257), &doc.slides[1]);
    EXPECT_FALSE(doc.slides[0].hidden());
    EXPECT_TRUE(doc.slides[0].autoAdvance());
    EXPECT_EQ(doc.slides[0].show.slideTime, 1000);
    EXPECT_TRUE(doc.slides[1].hidden());
    EXPECT_FALSE(doc.slides[1].autoAdvance());
    EXPECT_EQ(doc.slides[1].show.slideTime, 60000);

    const std::vector<Shape>& shapes = doc.slides[0].shapes;
    ASSERT_EQ(shapes.size(), 3u);
    // The full-slide shape's anchor spans the slide size checked above, 5760 by 4320.
    EXPECT_EQ(shapes[0].anchor->right, 5760);
    EXPECT_EQ(shapes[0].anchor->bottom, 4320);
    EXPECT_FALSE(shapes[0].filled());
    EXPECT_TRUE(shapes[0].hitTestedUnfilled());
    EXPECT_EQ(shapes[0].click->action, InteractiveInfoAtom::II_JumpAction);
    EXPECT_EQ(shapes[0].click->jump, InteractiveInfoAtom::II_FirstSlide);

    EXPECT_EQ(shapes[1].fsp.shapeType, 75);
    EXPECT_EQ(shapes[1].pictureIndex(), 1u);
    ASSERT_TRUE(shapes[1].exObjIdRef.has_value());
    // The clip is found through the shape's exObjIdRef rather than by its position in the clip
    // list.
    EXPECT_EQ(doc.objects.clip(*shapes[1].exObjIdRef)->path, u"C:\\Sounds\\song.mp3");
    EXPECT_TRUE(shapes[1].startsClipWithSlide());
    EXPECT_EQ(shapes[1].click->action, InteractiveInfoAtom::II_MediaAction);

    EXPECT_EQ(shapes[2].fsp.shapeType, 189);
    EXPECT_TRUE(shapes[2].filled());
    EXPECT_EQ(shapes[2].anchor->top, 672);
    EXPECT_EQ(shapes[2].anchor->left, 100);
    EXPECT_EQ(shapes[2].text, u"Штраф\rнажмите");
    EXPECT_EQ(shapes[2].click->action, InteractiveInfoAtom::II_HyperlinkAction);
    EXPECT_EQ(shapes[2].click->hyperlinkType, InteractiveInfoAtom::LT_SlideNumber);
    // hyperlinkIndex maps the shape's exHyperlinkIdRef to a list position; 0 is the slide link,
    // the first of document.links.
    EXPECT_EQ(doc.objects.hyperlinkIndex(shapes[2].click->exHyperlinkIdRef), 0u);

    const Shape& plain = doc.slides[1].shapes[0];
    EXPECT_FALSE(plain.filled());
    EXPECT_FALSE(plain.hitTestedUnfilled());
    EXPECT_FALSE(plain.hasAction());
    EXPECT_TRUE(doc.slides[2].shapes.empty());
}

TEST(PresentationReader, ReadsExternalObjectsPicturesAndTheHyperlinkList) {
    const ByteVector file = buildFixture(sampleDocument()).compoundFile();
    auto opened = PresentationFile::open(file);
    ASSERT_TRUE(opened.ok()) << opened.error().describe();
    const Presentation& doc = opened->presentation();

    ASSERT_EQ(doc.objects.hyperlinks.size(), 2u);
    // slideLink(258, 7) is stored as the location "258,7,Слайд 7": the id, the number, then the
    // slide's caption.
    EXPECT_EQ(doc.objects.hyperlinks[0].location, u"258,7,Слайд 7");
    EXPECT_EQ(doc.objects.hyperlinks[1].target, u"https://example.org/fp-test5.html");
    ASSERT_EQ(doc.objects.clips.size(), 1u);
    EXPECT_TRUE(doc.objects.clips[0].loops());
    EXPECT_EQ(doc.objects.clips[0].recordType, RecordType::ExMCIMovie);
    EXPECT_EQ(doc.objects.listAtom.exObjIdSeed, 4);

    ASSERT_EQ(doc.objects.embeds.size(), 1u);
    const OleEmbed& embed = doc.objects.embeds[0];
    EXPECT_EQ(embed.atom.exObjId, 4u);
    EXPECT_EQ(embed.progId, u"PowerPoint.Slide.8");
    EXPECT_EQ(embed.menuName, u"Слайд");
    EXPECT_EQ(embed.clipboardName, u"Слайд Microsoft PowerPoint");
    EXPECT_TRUE(embed.storageCompressed);
    // storageSize comes from the declared 12288 while storage holds the 40 bytes supplied, so the
    // two are read independently.
    EXPECT_EQ(embed.storageSize, 12288u);
    EXPECT_EQ(embed.storage.size(), 40u);

    ASSERT_EQ(doc.pictures.size(), 1u);
    EXPECT_EQ(doc.pictures[0].fbse.btWin32, BlipType::Png);
    // cRef is 1 because one shape, the icon, refers to the picture.
    EXPECT_EQ(doc.pictures[0].fbse.cRef, 1u);
    EXPECT_EQ(doc.pictures[0].pictureRecordType, 0xF01E);

    ASSERT_EQ(doc.hyperlinkList.size(), 2u);
    // The slide link appears with an empty address and only a location; the web link appears with
    // its address.
    EXPECT_EQ(doc.hyperlinkList[0].address, u"");
    EXPECT_EQ(doc.hyperlinkList[0].location, u"258,7,Слайд 7");
    EXPECT_EQ(doc.hyperlinkList[1].address, u"https://example.org/fp-test5.html");
    EXPECT_EQ(doc.hyperlinkList[1].dwInfo, 4);
}

// The writer's document of seasonal features, read back: its two embedded
// sounds, the notes page of its second slide (the notes master is no page),
// and each slide's transition as stored, with the sound it plays.
TEST(PresentationReader, ReadsSoundsNotesPagesAndTransitions) {
    using Info = SlideShowSlideInfoAtom;
    const model::Presentation source = fg::tests::ppt::seasonalFeatures();
    // The model is written to a compound file of the Show class, which the reader opens like any
    // file on disk.
    auto file = ppt::writePresentationFile(source, ppt::DocumentClass::Show);
    ASSERT_TRUE(file.ok()) << file.error().describe();
    auto opened = PresentationFile::open(*file);
    ASSERT_TRUE(opened.ok()) << opened.error().describe();
    const Presentation& doc = opened->presentation();

    struct ExpectedSound {
        std::u16string name;
        std::uint32_t soundId;
    };
    const ExpectedSound sounds[] = {{u"Зимняя песня", 2}, {u"applause.wav", 5}};
    ASSERT_EQ(doc.sounds.size(), std::size(sounds));
    for (std::size_t i = 0; i < doc.sounds.size(); ++i) {
        SCOPED_TRACE("sound " + std::to_string(i));
        EXPECT_EQ(doc.sounds[i].name, sounds[i].name);
        EXPECT_EQ(doc.sounds[i].extension, u".WAV");
        EXPECT_EQ(doc.sounds[i].soundId, sounds[i].soundId);
        // Each sound's data must match the source wave byte for byte.
        EXPECT_EQ(ByteVector(doc.sounds[i].data.begin(), doc.sounds[i].data.end()), source.sounds[i].wave);
    }

    struct ExpectedTransition {
        std::uint8_t effect;
        std::uint8_t speed;
        std::uint16_t flags;
        std::int32_t slideTime;
        std::optional<std::size_t> sound;
    };
    // Slides that advance by time carry both advance flags; the third slide keeps only the manual
    // one, with time 0.
    constexpr std::uint16_t kTimed = Info::fManualAdvance | Info::fAutoAdvance;
    const ExpectedTransition transitions[] = {
        {Info::kEffectBox, Info::kSpeedSlow, kTimed, 1000, {}},
        {Info::kEffectRandom, Info::kSpeedMedium, kTimed | Info::fHidden | Info::fSound, 17000, 0},
        {Info::kEffectBox, Info::kSpeedSlow, Info::fManualAdvance, 0, {}},
    };
    ASSERT_EQ(doc.slides.size(), std::size(transitions));
    for (std::size_t i = 0; i < doc.slides.size(); ++i) {
        SCOPED_TRACE("slide " + std::to_string(i + 1));
        const Slide& slide = doc.slides[i];
        EXPECT_EQ(slide.show.effectType, transitions[i].effect);
        EXPECT_EQ(slide.show.effectDirection, 0);
        EXPECT_EQ(slide.show.speed, transitions[i].speed);
        EXPECT_EQ(slide.show.flags, transitions[i].flags);
        EXPECT_EQ(slide.show.slideTime, transitions[i].slideTime);
        EXPECT_EQ(slide.transitionSound, transitions[i].sound);
        // transitionSound gives a pointer into doc.sounds for a slide that plays one, and null
        // otherwise.
        EXPECT_EQ(doc.transitionSound(slide), transitions[i].sound ? &doc.sounds[*transitions[i].sound] : nullptr);
    }
    EXPECT_EQ(doc.slides[1].show.soundIdRef, 2u);

    ASSERT_EQ(doc.notesPages.size(), 1u);
    const NotesPage& notes = doc.notesPages[0];
    EXPECT_EQ(notes.slideId(), doc.slides[1].slideId());
    // The page is matched to its slide in two ways, by its slide id and by the slide's notesIdRef;
    // notesPageOf gives null for slides without notes.
    EXPECT_EQ(notes.persist.slideId, doc.slides[1].atom.notesIdRef);
    EXPECT_EQ(doc.notesPageOf(doc.slides[1].slideId()), &notes);
    EXPECT_EQ(doc.notesPageOf(doc.slides[0].slideId()), nullptr);
    EXPECT_EQ(doc.notesPageOf(doc.slides[2].slideId()), nullptr);
}

// The writer's own output, read back: the document of every shape kind
// and click action.
TEST(PresentationReader, ReadsWhatTheWriterWrites) {
    const model::Presentation source = fg::tests::ppt::everyShapeKind();
    auto file = ppt::writePresentationFile(source, ppt::DocumentClass::Show);
    ASSERT_TRUE(file.ok()) << file.error().describe();
    auto opened = PresentationFile::open(*file);
    ASSERT_TRUE(opened.ok()) << opened.error().describe();
    const Presentation& doc = opened->presentation();

    EXPECT_EQ(doc.currentUser.userName, u"Ivan Ivanovich Pet");
    ASSERT_EQ(doc.slides.size(), 3u);
    EXPECT_TRUE(doc.slides[1].hidden());
    EXPECT_FALSE(doc.slides[1].autoAdvance());
    EXPECT_EQ(doc.slides[1].show.slideTime, 60000);
    EXPECT_TRUE(doc.slides[2].autoAdvance());
    EXPECT_EQ(doc.slides[2].show.slideTime, 299000);

    const std::vector<Shape>& shapes = doc.slides[0].shapes;
    // The writer keeps every source shape, so the counts match and indexes line up with the source
    // slide.
    ASSERT_EQ(shapes.size(), source.slides[0].shapes.size());
    EXPECT_TRUE(shapes[0].hitTestedUnfilled());
    EXPECT_EQ(shapes[0].click->action, InteractiveInfoAtom::II_JumpAction);
    EXPECT_EQ(shapes[0].click->jump, InteractiveInfoAtom::II_NextSlide);
    EXPECT_EQ(shapes[1].text, u"Bold and red\vnext line\rВторой абзац");

    // The slide link: the record and the summary's list name slide 3 by its
    // identifier and the stale number 7.
    const auto link = doc.objects.hyperlinkIndex(shapes[1].click->exHyperlinkIdRef);
    ASSERT_TRUE(link.has_value());
    // The location is built from the third slide's id as the writer assigned it, so it does not
    // depend on a fixed number.
    const std::string id = std::to_string(doc.slides[2].slideId());
    const std::u16string expected = std::u16string(id.begin(), id.end()) + u",7,Слайд 7";
    EXPECT_EQ(doc.objects.hyperlinks[*link].location, expected);
    // The summary's hyperlink list runs parallel to the document's hyperlinks, so the same index
    // is valid in both.
    ASSERT_EQ(doc.hyperlinkList.size(), doc.objects.hyperlinks.size());
    EXPECT_EQ(doc.hyperlinkList[*link].location, expected);

    const auto web = doc.objects.hyperlinkIndex(shapes[2].click->exHyperlinkIdRef);
    EXPECT_EQ(shapes[2].click->hyperlinkType, InteractiveInfoAtom::LT_Url);
    EXPECT_EQ(doc.hyperlinkList[*web].address, u"http://example.org/fp-test5.html");
    EXPECT_FALSE(shapes[2].hitTestedUnfilled());
    EXPECT_TRUE(shapes[2].filled());

    EXPECT_EQ(shapes[3].pictureIndex(), 2u) << "model picture 1 is the store's second slot";
    ASSERT_TRUE(shapes[5].exObjIdRef.has_value());
    const MediaClip* clip = doc.objects.clip(*shapes[5].exObjIdRef);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->path, u"C:\\Chirrup Six\\Great Love Song.mp3");
    EXPECT_TRUE(clip->loops());
    EXPECT_TRUE(shapes[5].startsClipWithSlide());

    ASSERT_EQ(doc.objects.embeds.size(), 1u);
    const OleEmbed& embed = doc.objects.embeds[0];
    EXPECT_EQ(embed.progId, u"PowerPoint.Slide.8");
    ASSERT_TRUE(embed.storageCompressed);
    // The stored storage is compressed; expanding it to the declared size must give back the
    // source compound file exactly.
    auto expanded = ppt::zlibDecompress(embed.storage, embed.storageSize);
    ASSERT_TRUE(expanded.ok()) << expanded.error().describe();
    EXPECT_EQ(*expanded, source.embeddedObjects[0].compoundFile);

    ASSERT_EQ(doc.pictures.size(), 3u);
    // The store holds three slots with the first empty, followed by a PNG and a WMF.
    EXPECT_TRUE(doc.pictures[0].empty());
    EXPECT_EQ(doc.pictures[1].pictureRecordType, static_cast<std::uint16_t>(ppt::RecordType::OfficeArtBlipPNG));
    EXPECT_EQ(doc.pictures[2].pictureRecordType, static_cast<std::uint16_t>(ppt::RecordType::OfficeArtBlipWMF));

    ASSERT_TRUE(doc.summary.has_value());
    const auto* summary = doc.summary->section(ole::FMTID_SummaryInformation);
    ASSERT_NE(summary, nullptr);
    // Property 2 of the summary section holds the title, read back as text.
    EXPECT_EQ(*summary->find(2 /* PIDSI_TITLE */)->value.text(), u"Проверка");
}

}  // namespace
