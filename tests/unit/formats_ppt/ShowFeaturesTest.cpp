// The document-wide show features read back from written documents: show
// settings, colour scheme, sound collection and transition sounds, notes
// pages, shape properties of pictures and fills, and animation records.

#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/ExObjectAtoms.h"
#include "formats/ppt/OfficeArtRecords.h"
#include "formats/ppt/ShowAtoms.h"
#include "formats/ppt/SlideAtoms.h"
#include "formats/ppt/TimeAtoms.h"
#include "tests/unit/formats_ppt/SampleDocuments.h"
#include "tests/unit/formats_ppt/WrittenDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

using namespace fg::formats;
using namespace fg::formats::ppt;
using namespace fg::tests::ppt;

namespace {

// Searches only the direct children of the first top-level record. An instance of 0xFFFF matches
// any instance, and the first match is returned, or nullptr when none matches.
const RecordNode* documentChild(const Written& written, RecordType wanted, std::uint16_t instance = 0xFFFF) {
    for (const RecordNode& child : written.records.front().children)
        if (child.header.recType == type(wanted) && (instance == 0xFFFF || child.header.recInstance == instance))
            return &child;
    return nullptr;
}

OfficeArtFOPT propertiesOf(const RecordNode* shape) {
    // Decodes the shape's property table, the OfficeArtFOPT child of its container.
    return atom<OfficeArtFOPT>(shape->child(type(RecordType::OfficeArtFOPT)));
}

}  // namespace

TEST(ShowFeatures, ShowSettingsUseTimingsWithTheCyanPenAndSpanAllSlides) {
    Written written = write(seasonalFeatures());
    const auto settings = atom<SlideShowDocInfoAtom>(documentChild(written, RecordType::SlideShowDocInfoAtom));
    // With default settings only the auto-advance flag is set, matching the test name's use of
    // timings.
    EXPECT_EQ(settings.flags, SlideShowDocInfoAtom::fAutoAdvance);
    EXPECT_EQ((std::array{settings.penRed, settings.penGreen, settings.penBlue, settings.penIndex}),
              (std::array<std::uint8_t, 4>{0xCC, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(settings.startSlide, 1);
    // Start slide 1 and end slide 3 span all three slides of the sample.
    EXPECT_EQ(settings.endSlide, 3);
    EXPECT_TRUE(settings.namedShow.empty());
    // After the slide lists, just before the document's end.
    const auto& children = written.records.front().children;
    // The atom is the second-to-last child of the document container.
    EXPECT_EQ(children[children.size() - 2].header.recType, type(RecordType::SlideShowDocInfoAtom));

    const struct {
        const char* name;
        void (*change)(model::ShowSettings&);
        std::uint16_t flags;
    } cases[] = {
        {"loop, kiosk", [](model::ShowSettings& s) { s.loopUntilStopped = true, s.mode = model::ShowSettings::Mode::Kiosk; }, 0xA1},
        {"window, no timings", [](model::ShowSettings& s) { s.useTimings = false, s.mode = model::ShowSettings::Mode::Window; }, 0x10},
        {"no narration or animations", [](model::ShowSettings& s) { s.narration = s.animations = false; }, 0x43},
    };
    for (const auto& c : cases) {
        model::Presentation document = seasonalFeatures();
        c.change(*document.showSettings);
        EXPECT_EQ(atom<SlideShowDocInfoAtom>(documentChild(write(document), RecordType::SlideShowDocInfoAtom)).flags, c.flags)
            << c.name;
    }
    // Without settings, no record.
    EXPECT_EQ(documentChild(write(everyShapeKind()), RecordType::SlideShowDocInfoAtom), nullptr);
}

TEST(ShowFeatures, MasterAndSlidesCarryTheDocumentsColourScheme) {
    const model::Presentation document = seasonalFeatures();
    Written written = write(document);
    std::vector<const RecordNode*> owners = slides(written);
    owners.push_back(&written.records[1]);  // the main master
    for (const RecordNode* owner : owners) {
        // The master and each slide repeat the same scheme; entries 4, 6 and 7 must equal the
        // model's colours at the same positions.
        const auto scheme = atom<ColorSchemeAtom>(owner->child(type(RecordType::ColorSchemeAtom)));
        EXPECT_EQ(scheme.rgSchemeColor[4], (ColorStruct{0x00, 0xCC, 0x99}));
        EXPECT_EQ(scheme.rgSchemeColor[6], (ColorStruct{0xCC, 0xCC, 0xFF}));
        EXPECT_EQ(scheme.rgSchemeColor[7], (ColorStruct{0xB2, 0xB2, 0xB2}));
    }
}

TEST(ShowFeatures, SoundsAreNumberedNamedAndPlayedWithTheirTransition) {
    const model::Presentation document = seasonalFeatures();
    Written written = write(document);
    const RecordNode* collection = documentChild(written, RecordType::SoundCollection);
    ASSERT_NE(collection, nullptr);
    // Both the container's instance and the atom's seed are 5, the highest sound number, not the
    // count of sounds, which is 2.
    EXPECT_EQ(collection->header.recInstance, 5);
    EXPECT_EQ(atom<SoundCollectionAtom>(&collection->children[0]).soundIdSeed, 5);
    // One collection atom followed by one container per sound.
    ASSERT_EQ(collection->children.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        const RecordNode& sound = collection->children[i + 1];
        ASSERT_EQ(sound.children.size(), 4u);
        // Name, extension, number: readers take the third string as the number.
        const std::u16string number = i == 0 ? u"2" : u"5";
        EXPECT_EQ(atom<CString>(&sound.children[0]), (CString{0, document.sounds[i].name}));
        EXPECT_EQ(atom<CString>(&sound.children[1]), (CString{1, u".WAV"}));
        EXPECT_EQ(atom<CString>(&sound.children[2]), (CString{2, number}));
        EXPECT_EQ(sound.children[3].header.recType, type(RecordType::SoundData));
        // The wave bytes are stored unchanged as the body of the SoundData record.
        EXPECT_TRUE(std::ranges::equal(sound.children[3].body, document.sounds[i].wave));
    }

    struct Expected {
        std::uint8_t effect, speed;
        std::uint32_t sound;
        std::uint16_t flags;
    };
    // Box out slow after 1 s; random medium with the song, hidden, after
    // 17 s; box out slow by click.
    const Expected expected[] = {{11, 0, 0, 0x0401}, {1, 1, 2, 0x0415}, {11, 0, 0, 0x0001}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto info = atom<SlideShowSlideInfoAtom>(slides(written)[i]->child(type(RecordType::SlideShowSlideInfoAtom)));
        EXPECT_EQ(info.effectType, expected[i].effect) << i;
        EXPECT_EQ(info.effectDirection, 0) << i;
        EXPECT_EQ(info.speed, expected[i].speed) << i;
        EXPECT_EQ(info.soundIdRef, expected[i].sound) << i;
        EXPECT_EQ(info.flags, expected[i].flags) << i;
    }
    // A looping transition sound, as the embedded slide has it.
    model::Presentation looping = seasonalFeatures();
    looping.slides[1].transition.loopSound = true;
    // Setting loopSound on slide 2 adds 0x0040 to its 0x0415.
    EXPECT_EQ(atom<SlideShowSlideInfoAtom>(slides(write(looping))[1]->child(type(RecordType::SlideShowSlideInfoAtom))).flags,
              0x0455);
}

TEST(ShowFeatures, NotesPagesFollowTheSlidesAndPointBackAtThem) {
    Written written = write(seasonalFeatures());
    // Instance 2 marks the notes list; it holds one entry because only the second slide asks for a
    // notes page.
    const RecordNode* notesList = documentChild(written, RecordType::SlideListWithText, 2);
    ASSERT_NE(notesList, nullptr);
    ASSERT_EQ(notesList->children.size(), 1u);
    const auto notesPersist = atom<SlidePersistAtom>(&notesList->children[0]);
    // The notes list after the slide list: readers take the lists in order.
    const auto& children = written.records.front().children;
    const auto slideList = std::find_if(children.begin(), children.end(), [](const RecordNode& child) {
        return child.header.recType == type(RecordType::SlideListWithText) && child.header.recInstance == 0;
    });
    // The notes list must sit directly after the slide list in the document container.
    EXPECT_EQ(&*(slideList + 1), notesList);

    const auto slideAtoms = slides(written);
    const auto slideIdOf = [&](std::size_t i) { return atom<SlidePersistAtom>(&slideList->children[i]).slideId; };
    // A slide without a notes page refers to notes id 0.
    EXPECT_EQ(atom<SlideAtom>(slideAtoms[0]->child(type(RecordType::SlideAtom))).notesIdRef, 0u);
    EXPECT_EQ(atom<SlideAtom>(slideAtoms[1]->child(type(RecordType::SlideAtom))).notesIdRef, notesPersist.slideId);
    // Notes pages take ids of their own, distinct from the slide they belong to.
    EXPECT_NE(notesPersist.slideId, slideIdOf(1));

    // The persist directory is the second-to-last top-level record; the lookup takes the first
    // directory entry's offsets with persistIdRef - 1 as the index.
    const auto directory = atom<PersistDirectoryAtom>(&written.records[written.records.size() - 2]);
    auto page = RecordTree::readAt(written.streams.powerPointDocument,
                                   directory.rgPersistDirEntry[0].offsets[notesPersist.persistIdRef - 1]);
    ASSERT_TRUE(page.ok());
    EXPECT_EQ(page->header.recType, type(RecordType::Notes));
    EXPECT_EQ(atom<NotesAtom>(page->child(type(RecordType::NotesAtom))).slideIdRef, slideIdOf(1));
    EXPECT_NE(page->child(type(RecordType::PPDrawing)), nullptr);
    // The persist id seed equals the notes page's persist id, so the notes page holds the highest
    // persist id written.
    EXPECT_EQ(atom<UserEditAtom>(&written.records.back()).persistIdSeed, notesPersist.persistIdRef);
}

TEST(ShowFeatures, PicturesAndFillsKeepTheirToneTurnOpacityAndShading) {
    const model::Presentation document = seasonalFeatures();
    Written written = write(document);
    const auto faded = propertiesOf(shapesOf(*slides(written)[0])[0]);
    // Brightness and contrast pass through unchanged, and an unturned picture writes no rotation
    // property.
    EXPECT_EQ(faded.find(opid::pictureBrightness)->op, 22938u);
    EXPECT_EQ(faded.find(opid::pictureContrast)->op, 19661u);
    EXPECT_EQ(faded.find(opid::rotation), nullptr);

    const auto photo = shapesOf(*slides(written)[1]);
    const auto band = propertiesOf(photo[1]);
    EXPECT_EQ(band.find(opid::fillOpacity)->op, 0x1999u);
    // The model colour {0x99, 0xCC, 0xFF} is stored with red in the low byte, as 0xFFCC99.
    EXPECT_EQ(band.find(opid::fillColor)->op, 0xFFCC99u);
    EXPECT_EQ(propertiesOf(photo[5]).find(opid::fillOpacity), nullptr) << "opaque fills leave it out";
    const auto sparkle = propertiesOf(photo[4]);
    // Rotation is stored in 16.16 fixed point, so 10 degrees becomes 10 << 16.
    EXPECT_EQ(sparkle.find(opid::rotation)->op, 10u << 16);
    EXPECT_EQ(sparkle.find(opid::pictureBrightness), nullptr);
    // The home button: red shaded to 118/255, black outline.
    const auto home = propertiesOf(photo[6]);
    EXPECT_EQ(home.find(opid::fillType)->op, 4u);
    // Red {0xFF, 0, 0} becomes 0x0000FF under the same byte order.
    EXPECT_EQ(home.find(opid::fillColor)->op, 0x0000FFu);
    EXPECT_EQ(home.find(opid::fillBackColor)->op, 0x107601F4u);
    EXPECT_EQ(home.find(opid::lineColor)->op, 0u);
    EXPECT_EQ(home.find(opid::lineStyleBooleanProperties)->op, 0x00080008u);

    // Turned a quarter, a shape is anchored by its rectangle turned about
    // the centre; by a few degrees, by its own.
    const auto anchorOf = [](const RecordNode* shape) {
        return atom<ClientAnchor>(shape->child(type(RecordType::OfficeArtClientAnchor)));
    };
    // The picture spans 600 by 200 around the centre (4300, 600); a quarter turn makes it 200 by
    // 600, left 4200 to 4400 and top 300 to 900, and the anchor lists top, left, right, bottom.
    EXPECT_EQ(anchorOf(photo[7]), (ClientAnchor{300, 4200, 4400, 900}));
    // At 10 degrees the bounds {2880, 2160, 3168, 2448} are kept and only reordered to top, left,
    // right, bottom.
    EXPECT_EQ(anchorOf(photo[4]), (ClientAnchor{2160, 2880, 3168, 2448}));
    model::Presentation turned = seasonalFeatures();
    turned.slides[1].shapes[7].rotation = -90;
    // A turn of -90 swaps width and height just as +90 does.
    EXPECT_EQ(anchorOf(shapesOf(*slides(write(turned))[1])[7]), (ClientAnchor{300, 4200, 4400, 900}));
    turned.slides[1].shapes[7].rotation = 180;
    // A half turn keeps the shape's own rectangle but still writes the rotation as 180 << 16.
    EXPECT_EQ(anchorOf(shapesOf(*slides(write(turned))[1])[7]), (ClientAnchor{500, 4000, 4600, 700}));
    EXPECT_EQ(propertiesOf(shapesOf(*slides(write(turned))[1])[7]).find(opid::rotation)->op, 180u << 16);
}

TEST(ShowFeatures, EveryEntranceHasItsAnimationRecord) {
    const model::Presentation document = seasonalFeatures();
    Written written = write(document);
    const auto photo = shapesOf(*slides(written)[1]);
    struct Expected {
        std::size_t shape;
        std::uint16_t flags, order;
        std::int32_t delay;
        std::uint8_t build, effect, direction;
        std::uint32_t sound;
    };
    // The sound of 5 is the applause's number, found from its position; the random entrances write
    // effect 1 with no direction.
    const Expected expected[] = {
        {0, 0x0104, 4, 0, 0, 0, 0, 0},        // the narration plays, not built
        {2, 0x0004, 1, 1000, 1, 1, 0, 0},     // condition, random
        {3, 0x0004, 2, 4000, 1, 1, 0, 0},     // conclusion, random
        {4, 0x0004, 3, 0, 1, 12, 4, 0},       // sparkle flies in from the top left
        {5, 0x0014, 5, 10000, 1, 12, 22, 5},  // advert stretches across, with the applause
    };
    for (const Expected& e : expected) {
        // The animation sits in the shape's client data container.
        const RecordNode* info = photo[e.shape]->child(type(RecordType::OfficeArtClientData))->child(type(RecordType::AnimationInfo));
        ASSERT_NE(info, nullptr) << e.shape;
        const auto a = atom<AnimationInfoAtom>(info->child(type(RecordType::AnimationInfoAtom)));
        EXPECT_EQ(a.flags, e.flags) << e.shape;
        EXPECT_EQ(a.orderID, e.order) << e.shape;
        EXPECT_EQ(a.delayTime, e.delay) << e.shape;
        EXPECT_EQ(a.animBuildType, e.build) << e.shape;
        EXPECT_EQ(a.animEffect, e.effect) << e.shape;
        EXPECT_EQ(a.animEffectDirection, e.direction) << e.shape;
        EXPECT_EQ(a.soundIdRef, e.sound) << e.shape;
        // Every entrance record here carries a slide count of 1.
        EXPECT_EQ(a.slideCount, 1) << e.shape;
    }
    // The clip's reference before its animation; the band and the button have none.
    EXPECT_EQ(photo[0]->child(type(RecordType::OfficeArtClientData))->children[0].header.recType, type(RecordType::ExObjRefAtom));
    for (std::size_t plain : {1, 6}) {
        const RecordNode* data = photo[plain]->child(type(RecordType::OfficeArtClientData));
        // A shape without an entrance may have no client data at all, or client data with no
        // animation record.
        EXPECT_TRUE(!data || !data->child(type(RecordType::AnimationInfo))) << plain;
    }
}

TEST(ShowFeatures, RefusesSoundsAndStepsThatPointNowhere) {
    using Change = void (*)(model::Presentation&);
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"transition sound out of range", [](model::Presentation& d) { d.slides[1].transition.sound = 2; }},
        {"entrance sound out of range", [](model::Presentation& d) { d.slides[1].shapes[5].entrance->sound = 2; }},
        {"two sounds with one number", [](model::Presentation& d) { d.sounds[1].number = 2; }},
        {"sound number 0", [](model::Presentation& d) { d.sounds[0].number = 0; }},
        {"order 0", [](model::Presentation& d) { d.slides[1].shapes[2].entrance->order = 0; }},
        {"a picture that plays a clip", [](model::Presentation& d) { d.slides[1].shapes[4].entrance->playsClip = true; }},
        {"rotation not a number", [](model::Presentation& d) { d.slides[1].shapes[4].rotation = std::nan(""); }},
        {"document summary in code page 866", [](model::Presentation& d) { d.properties.documentSummaryCodePage = 866; }},
        {"slides and notes over the drawing ids",
         [](model::Presentation& d) {
             // Resizing to kMaxSlides fills the list with default slides; with one more notes page
             // the total goes over the drawing ids the writer can give.
             d.slides.resize(PresentationWriter::kMaxSlides);
             d.slides[2].notesPage = true;
         }},
    };
    // Each case changes a fresh copy of the sample, so every failure comes from that single
    // change.
    for (const auto& c : cases) {
        model::Presentation document = seasonalFeatures();
        c.change(document);
        EXPECT_FALSE(writePresentation(document).ok()) << c.name;
    }
}

namespace {

// The time node containers directly inside a node.
std::vector<const RecordNode*> childNodes(const RecordNode& node) {
    // Only direct children are collected, in order; nested time nodes are reached by calling this
    // again on a child.
    std::vector<const RecordNode*> out;
    for (const RecordNode& child : node.children)
        if (child.header.recType == type(RecordType::ExtTimeNodeContainer)) out.push_back(&child);
    return out;
}

// Reads the delay of the node's first time-condition container and requires that container to have
// instance 1; otherwise it throws, which fails the test that called it.
std::int32_t beginDelay(const RecordNode& node) {
    const RecordNode* condition = node.child(type(RecordType::TimeConditionContainer));
    if (!condition || condition->header.recInstance != 1) throw std::runtime_error("no start condition");
    return atom<TimeConditionAtom>(condition->child(type(RecordType::TimeConditionAtom))).delay;
}

// Maps each time-variant id in the node's property list to its value; std::get throws when a value
// is not a 32-bit integer.
std::map<std::uint16_t, std::int32_t> propertiesOfNode(const RecordNode& node) {
    std::map<std::uint16_t, std::int32_t> out;
    for (const RecordNode& each : node.child(type(RecordType::TimePropertyList))->children) {
        const auto variant = atom<TimeVariantAtom>(&each);
        out[variant.id] = std::get<std::int32_t>(variant.value);
    }
    return out;
}

}  // namespace

TEST(ShowFeatures, TimingTreeRunsTheTimelineStepsOneAfterAnother) {
    const model::Presentation document = seasonalFeatures();
    Written written = write(document);
    const auto slideRecords = slides(written);
    // The title slide has no entrance timeline, so no programmable tags are written for it.
    EXPECT_EQ(slideRecords[0]->child(type(RecordType::ProgTags)), nullptr) << "no timeline, no tree";
    const RecordNode* tags = slideRecords[1]->child(type(RecordType::ProgTags));
    ASSERT_NE(tags, nullptr);
    // The tags container must be the last child of the slide.
    EXPECT_EQ(&slideRecords[1]->children.back(), tags);
    const RecordNode* tag = tags->child(type(RecordType::ProgBinaryTag));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(atom<CString>(tag->child(type(RecordType::CString))), (CString{0, u"___PPT10"}));
    const RecordNode* blob = tag->child(type(RecordType::BinaryTagDataBlob));
    ASSERT_NE(blob, nullptr);
    // The blob body is itself a record stream: the timing root followed by the build list.
    auto tree = RecordTree::read(blob->body);
    ASSERT_TRUE(tree.ok()) << tree.error().describe();
    ASSERT_EQ(tree->size(), 2u);
    EXPECT_EQ((*tree)[1].header.recType, type(RecordType::BuildList));

    const RecordNode& root = tree->front();
    EXPECT_EQ(propertiesOfNode(root)[TimeVariantAtom::TL_TPID_NodeType], TimeVariantAtom::TL_TNT_TimingRoot);
    // The root's first time node is the main sequence, and its first child groups every step.
    const RecordNode* sequence = childNodes(root).at(0);
    EXPECT_EQ(atom<TimeNodeAtom>(sequence->child(type(RecordType::TimeNodeAtom))).type, TimeNodeAtom::TL_TNT_Sequential);
    EXPECT_EQ(propertiesOfNode(*sequence)[TimeVariantAtom::TL_TPID_NodeType], TimeVariantAtom::TL_TNT_MainSequence);
    const RecordNode* group = childNodes(*sequence).at(0);
    EXPECT_EQ(beginDelay(*group), 0) << "starts with the slide";

    // Shape ids of the animated shapes: condition, conclusion, sparkle, advert.
    const auto shapes = shapesOf(*slideRecords[1]);
    // Returns the shape id from the FSP atom of the shape at position i.
    auto spid = [&](std::size_t i) { return atom<OfficeArtFSP>(shapes[i]->child(type(RecordType::OfficeArtFSP))).spid; };
    struct Expected {
        std::int32_t start, delay, preset, subtype;
        std::uint32_t spid;
        std::size_t behaviours;
        std::int32_t duration;
    };
    // Each step starts where the ones before ended: random 1 + 0.5 s, circle
    // 4 + 3 s, circle 0 + 2 s, fly-in 0 + 5 s, stretch 10 s + 0.5 s.
    const Expected expected[] = {{0, 1000, 24, -1, spid(2), 2, 500},     {1500, 4000, 6, 32, spid(3), 2, 3000},
                                 {8500, 0, 6, 32, spid(3), 2, 2000},     {10500, 0, 2, 9, spid(4), 3, 5000},
                                 {15500, 10000, 17, 10, spid(5), 2, 500}};
    const auto steps = childNodes(*group);
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const Expected& e = expected[i];
        EXPECT_EQ(beginDelay(*steps[i]), e.start);
        // The step's first time node is the effect, whose own start condition holds the step's
        // delay.
        const RecordNode* effect = childNodes(*steps[i]).at(0);
        EXPECT_EQ(beginDelay(*effect), e.delay);
        auto properties = propertiesOfNode(*effect);
        EXPECT_EQ(properties[TimeVariantAtom::TL_TPID_NodeType], TimeVariantAtom::TL_TNT_AfterEffect);
        EXPECT_EQ(properties[TimeVariantAtom::TL_TPID_PresetClass], TimeVariantAtom::TL_TPC_Entrance);
        EXPECT_EQ(properties[TimeVariantAtom::TL_TPID_PresetID], e.preset);
        // A preset subtype that is absent is reported as -1, which the first step expects.
        EXPECT_EQ(properties.contains(TimeVariantAtom::TL_TPID_PresetSubType) ? properties[TimeVariantAtom::TL_TPID_PresetSubType] : -1,
                  e.subtype);
        const auto behaviours = childNodes(*effect);
        ASSERT_EQ(behaviours.size(), e.behaviours);
        // First the shape is made visible, then the effect runs its length.
        const RecordNode* set = behaviours[0]->child(type(RecordType::TimeSetBehaviorContainer));
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(atom<TimeVariantAtom>(set->child(type(RecordType::TimeVariant))).value,
                  (std::variant<bool, std::int32_t, float, std::u16string>{u"visible"}));
        // Every behaviour of the step, the visibility set included, targets the same animated
        // shape.
        for (const RecordNode* behaviour : behaviours) {
            const auto targets = all(*behaviour, RecordType::VisualShapeAtom);
            ASSERT_EQ(targets.size(), 1u);
            EXPECT_EQ(atom<VisualShapeAtom>(targets[0]).id, e.spid);
        }
        // The second behaviour carries the step's running time.
        EXPECT_EQ(atom<TimeNodeAtom>(behaviours[1]->child(type(RecordType::TimeNodeAtom))).duration, e.duration);
    }
    // The narration clip has no timeline: its step stays out of the tree.
    for (const RecordNode* target : all(root, RecordType::VisualShapeAtom)) EXPECT_NE(atom<VisualShapeAtom>(target).id, spid(0));
}
