// The presentation reader over small documents built record by record and
// over the writer's output: slides in list order with their show settings,
// shapes with fills, anchors, texts and actions, the external objects, the
// picture store and the document summary's hyperlink list.

#include "formats/cfb/CompoundFileWriter.h"
#include "formats/ppt/PresentationWriter.h"
#include "formats/ppt/reader/PresentationReader.h"
#include "tests/presentation_fixtures/FixtureDocument.h"

#include <gtest/gtest.h>

using namespace fg::formats;
using namespace fg::formats::ppt::reader;
using namespace fg::testing;

namespace {

FixtureDocument sampleDocument() {
    FixtureDocument document;
    document.links = {slideLink(258, 7), webLink(u"https://example.org/fp-test5.html")};
    document.clips = {{u"C:\\Sounds\\song.mp3", true}};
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
    FixtureShape button = boxShape(100, 672, 5660, 1584, u"Штраф\rнажмите", linkTo(0));
    button.shapeType = 189;
    first.shapes.push_back(button);

    FixtureSlide second;
    second.hidden = true;
    second.milliseconds = 60000;
    second.shapes.push_back(fullSlideShape(FixtureShape::Fill::Unfilled));
    second.shapes.push_back(boxShape(10, 20, 30, 40, u"web", linkTo(1, 8)));

    FixtureSlide third;
    document.slides = {first, second, third};
    return document;
}

TEST(PresentationReader, ReadsSlidesShapesAndTheirActions) {
    const ByteVector file = buildFixture(sampleDocument()).compoundFile();
    auto opened = PresentationFile::open(file);
    ASSERT_TRUE(opened.ok()) << opened.error().describe();
    const Presentation& doc = opened->presentation();

    EXPECT_EQ(doc.currentUser.userName, u"Tester");
    ASSERT_EQ(doc.edits.size(), 1u);
    EXPECT_EQ(doc.document.slideSizeX, 5760);
    EXPECT_EQ(doc.document.slideSizeY, 4320);
    EXPECT_FALSE(doc.document.showDocInfoFlags.has_value());

    ASSERT_EQ(doc.slides.size(), 3u);
    for (std::size_t i = 0; i < doc.slides.size(); ++i) EXPECT_EQ(doc.slides[i].slideId, 256u + i);
    EXPECT_EQ(doc.slideById(257), &doc.slides[1]);
    EXPECT_FALSE(doc.slides[0].hidden());
    EXPECT_TRUE(doc.slides[0].show.autoAdvance());
    EXPECT_EQ(doc.slides[0].show.slideTime, 1000);
    EXPECT_TRUE(doc.slides[1].hidden());
    EXPECT_FALSE(doc.slides[1].show.autoAdvance());
    EXPECT_EQ(doc.slides[1].show.slideTime, 60000);

    const std::vector<Shape>& shapes = doc.slides[0].shapes;
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].anchor->right, 5760);
    EXPECT_EQ(shapes[0].anchor->bottom, 4320);
    EXPECT_FALSE(shapes[0].filled());
    EXPECT_TRUE(shapes[0].hitTestedUnfilled());
    EXPECT_EQ(shapes[0].click->action, InteractiveInfo::II_JumpAction);
    EXPECT_EQ(shapes[0].click->jump, InteractiveInfo::JumpFirstSlide);

    EXPECT_EQ(shapes[1].shapeType, 75);
    EXPECT_EQ(shapes[1].pictureIndex(), 1u);
    ASSERT_TRUE(shapes[1].exObjIdRef.has_value());
    EXPECT_EQ(doc.objects.clip(*shapes[1].exObjIdRef)->path, u"C:\\Sounds\\song.mp3");
    EXPECT_TRUE(shapes[1].animation->startsWithSlide());
    EXPECT_EQ(shapes[1].click->action, InteractiveInfo::II_MediaAction);

    EXPECT_EQ(shapes[2].shapeType, 189);
    EXPECT_TRUE(shapes[2].filled());
    EXPECT_EQ(shapes[2].anchor->top, 672);
    EXPECT_EQ(shapes[2].anchor->left, 100);
    EXPECT_EQ(shapes[2].text, u"Штраф\rнажмите");
    EXPECT_EQ(shapes[2].click->action, InteractiveInfo::II_HyperlinkAction);
    EXPECT_EQ(shapes[2].click->hyperlinkType, InteractiveInfo::LT_SlideNumber);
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
    EXPECT_EQ(doc.objects.hyperlinks[0].location, u"258,7,Слайд 7");
    EXPECT_EQ(doc.objects.hyperlinks[1].target, u"https://example.org/fp-test5.html");
    ASSERT_EQ(doc.objects.clips.size(), 1u);
    EXPECT_TRUE(doc.objects.clips[0].loops());
    EXPECT_EQ(doc.objects.clips[0].recordType, 0x1007);
    EXPECT_EQ(doc.objects.exObjIdSeed, 4u);

    ASSERT_EQ(doc.objects.embeds.size(), 1u);
    const OleEmbed& embed = doc.objects.embeds[0];
    EXPECT_EQ(embed.exObjId, 4u);
    EXPECT_EQ(embed.progId, u"PowerPoint.Slide.8");
    EXPECT_EQ(embed.menuName, u"Слайд");
    EXPECT_EQ(embed.clipboardName, u"Слайд Microsoft PowerPoint");
    EXPECT_TRUE(embed.storageCompressed);
    EXPECT_EQ(embed.storageSize, 12288u);
    EXPECT_EQ(embed.storage.size(), 40u);

    ASSERT_EQ(doc.pictures.size(), 1u);
    EXPECT_EQ(doc.pictures[0].btWin32, 6);
    EXPECT_EQ(doc.pictures[0].cRef, 1u);
    EXPECT_EQ(doc.pictures[0].pictureRecordType, 0xF01E);

    ASSERT_EQ(doc.hyperlinkList.size(), 2u);
    EXPECT_EQ(doc.hyperlinkList[0].address, u"");
    EXPECT_EQ(doc.hyperlinkList[0].location, u"258,7,Слайд 7");
    EXPECT_EQ(doc.hyperlinkList[1].address, u"https://example.org/fp-test5.html");
    EXPECT_EQ(doc.hyperlinkList[1].dwInfo, 4);
}

// The writer's own output, read back: every slide, its texts, and the
// document summary's counts.
TEST(PresentationReader, ReadsWhatTheWriterWrites) {
    ppt::PresentationDocument source;
    source.title = u"Презентация";
    source.userName = u"Автор";
    source.slides = {{u"Первый", u"один\nдва"}, {u"Second", {}}, {{}, u"three"}};
    auto streams = ppt::writePresentation(source);
    ASSERT_TRUE(streams.ok()) << streams.error().describe();
    auto doc = PresentationReader::read({streams->powerPointDocument, streams->currentUser, {},
                                         streams->summaryInformation, streams->documentSummaryInformation});
    ASSERT_TRUE(doc.ok()) << doc.error().describe();

    EXPECT_EQ(doc->currentUser.userName, u"Автор");
    ASSERT_EQ(doc->slides.size(), 3u);
    std::vector<std::u16string> texts;
    for (const Slide& slide : doc->slides)
        for (const Shape& shape : slide.shapes) texts.push_back(shape.text);
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"Первый", u"один\rдва", u"Second", u"three"}));
    ASSERT_TRUE(doc->summary.has_value());
    const auto* summary = doc->summary->section(ole::fmtidSummaryInformation());
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(*summary->find(2 /* PIDSI_TITLE */)->value.text(), u"Презентация");
    ASSERT_TRUE(doc->documentSummary.has_value());
    EXPECT_NE(doc->documentSummary->section(ole::fmtidDocSummaryInformation()), nullptr);
    EXPECT_TRUE(doc->hyperlinkList.empty());
}

}  // namespace
