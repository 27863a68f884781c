// Every typed atom read back from its own record gives the same fields, and
// its record has the stated type, version and size.

#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/ExObjectAtoms.h"
#include "formats/ppt/OfficeArtRecords.h"
#include "formats/ppt/PictureRecords.h"
#include "formats/ppt/ShowAtoms.h"
#include "formats/ppt/SlideAtoms.h"
#include "formats/ppt/TextAtoms.h"
#include "formats/ppt/TimeAtoms.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace fg::formats;
using namespace fg::formats::ppt;

namespace {

// Encodes the atom as one record and checks its length against atomWireSize, and against kWireSize
// where the type declares one. It then parses the bytes as a record tree that must hold that
// single record with the atom's version, and reads the atom back for comparison.
template <typename Atom>
void expectRoundTrip(const Atom& atom) {
    SCOPED_TRACE(recordTypeName(static_cast<std::uint16_t>(Atom::kType)));
    const ByteVector encoded = toRecord(atom).encode();
    EXPECT_EQ(encoded.size(), RecordHeader::kSize + atomWireSize(atom));
    // Decided at compile time: types without kWireSize compile without this check.
    if constexpr (requires { Atom::kWireSize; }) {
        EXPECT_EQ(encoded.size(), RecordHeader::kSize + Atom::kWireSize);
    }
    auto tree = RecordTree::read(encoded);
    ASSERT_TRUE(tree.ok()) << tree.error().describe();
    ASSERT_EQ(tree->size(), 1u);
    EXPECT_EQ(tree->front().header.recVer, Atom::kVersion);
    auto back = readAtom<Atom>(tree->front());
    ASSERT_TRUE(back.ok()) << back.error().describe();
    EXPECT_TRUE(*back == atom);
}

}  // namespace

TEST(Atoms, ReadBackAsWritten) {
    SlideAtom slide;
    slide.masterIdRef = 0x80000000;
    slide.slideFlags = 7;
    slide.rgPlaceholderTypes[3] = 9;
    FontEntityAtom font;
    font.index = 1;
    font.lfFaceName = u"Tahoma";
    font.lfPitchAndFamily = 0x22;
    OfficeArtFBSE entry;
    entry.btWin32 = entry.btMacOS = BlipType::Png;
    // The uid is derived from the bytes of a short string rather than a real picture.
    entry.rgbUid = blipUid(asBytes("icon"));
    entry.size = 1234;
    entry.cRef = 318;
    entry.foDelay = 56;
    AnimationInfoAtom start;
    start.flags = AnimationInfoAtom::fAutomatic | AnimationInfoAtom::fPlay;
    start.delayTime = 250;
    start.orderID = 3;
    TextCFException cf;
    cf.fontStyle = TextCFException::kBold | TextCFException::kShadow;
    cf.fontRef = 1;
    cf.fontSize = 28;
    cf.color = ColorIndexStruct{1, 2, 3, 0xFE};
    TextPFException pf;
    pf.textAlignment = TextPFException::kAlignRight;

    // Each element is a different atom type, several built with designated initializers that leave
    // the other fields at their defaults. TimeVariantAtom appears four times, once for each kind
    // of value.
    const auto atoms = std::make_tuple(
        DocumentAtom{.notesMasterPersistIdRef = 3, .handoutMasterPersistIdRef = 4},
        SlidePersistAtom{5, SlidePersistAtom::kNonOutlineData, 0, 257}, font,
        PersistDirectoryAtom{{{1, {0, 100, 200}}, {7, {300}}}},
        UserEditAtom{.lastSlideIdRef = 256, .offsetPersistDirectory = 999, .persistIdSeed = 12},
        CurrentUserAtom::forUser(4321, u"Пётр").value(), CString{3, u"256,1,Слайд 1"}, slide,
        SlideShowSlideInfoAtom{60000, 0, 0, 0, SlideShowSlideInfoAtom::fManualAdvance | SlideShowSlideInfoAtom::fHidden, 2},
        ColorSchemeAtom{}, NotesAtom{0, 1}, TextHeaderAtom{TextType::Other}, TextCharsAtom{u"Строка\x0Bдва\x0Dтри"},
        TxMasterStyleAtom{TextType::CenterTitle, {{pf, cf}, {TextPFException{}, TextCFException{}}}},
        OfficeArtFDGGBlock{2050, 5, 2, {{1, 2}, {2, 3}}}, OfficeArtFDG{2, 3, 2050}, OfficeArtFSPGR{},
        OfficeArtFSP{OfficeArtFSP::msosptPictureFrame, 2049, 0xA10},
        OfficeArtFOPT::of({{opid::pib, 1}, {opid::fillStyleBooleanProperties, opvalue::unfilledHitTested}}),
        ClientAnchor{672, 0, 5760, 1584}, entry, ExObjListAtom{42}, ExHyperlinkAtom{7}, ExObjRefAtom{9},
        ExMediaAtom{9, ExMediaAtom::fLoop}, ExOleEmbedAtom{}, ExOleObjAtom{.exObjId = 1, .persistIdRef = 590},
        ExOleObjStg{3, {std::byte{1}, std::byte{2}}},
        InteractiveInfoAtom{0, 7, InteractiveInfoAtom::II_JumpAction, 0, InteractiveInfoAtom::II_FirstSlide,
                            InteractiveInfoAtom::fAnimated, InteractiveInfoAtom::LT_FirstSlide},
        start,
        SlideShowDocInfoAtom{0xCC, 0xFF, 0xFF, SlideShowDocInfoAtom::kRgb, 300000, 1, 30, u"Показ",
                             SlideShowDocInfoAtom::fAutoAdvance},
        SoundCollectionAtom{5},
        TimeNodeAtom{0, TimeNodeAtom::TL_TNT_Behavior, TimeNodeAtom::TL_TNFT_Remove, 3000, 0x18},
        TimeVariantAtom{TimeVariantAtom::TL_TPID_PresetID, 24}, TimeVariantAtom{1, u"circle(out)"},
        TimeVariantAtom{2, true}, TimeVariantAtom{3, 0.5f}, TimeSequenceDataAtom{},
        TimeConditionAtom{TimeConditionAtom::TL_TOT_VisualElement, TimeConditionAtom::kOnNext, 0, -1},
        TimeModifierAtom{TimeModifierAtom::kDecelerate, 0.25f}, TimeBehaviorAtom{5, 2, 0, 0}, TimeSetBehaviorAtom{},
        TimeEffectBehaviorAtom{}, TimeAnimateBehaviorAtom{}, TimeAnimationValueAtom{1000}, VisualShapeAtom{.id = 3074},
        VisualPageAtom{});
    // A fold over the comma operator runs expectRoundTrip on every element in order, each
    // instantiated for its own type.
    std::apply([](const auto&... each) { (expectRoundTrip(each), ...); }, atoms);
}

TEST(Atoms, StyleRunsReadBackAndMustCoverTheTextAndOneMore) {
    StyleTextPropAtom style;
    TextCFException bold;
    bold.fontStyle = TextCFException::kBold;
    // Paragraph runs cover 4 + 3 = 7 characters, and character runs cover 2 + 5 = 7.
    style.rgTextPFRun = {{4, 0, TextPFException{TextPFException::kAlignLeft}}, {3, 0, TextPFException{}}};
    style.rgTextCFRun = {{2, bold}, {5, TextCFException{}}};
    const ByteVector body = toRecord(style).encode();
    auto tree = RecordTree::read(body);
    ASSERT_TRUE(tree.ok());
    // Reads from the record's body, after its header.
    ByteReader in(tree->front().body);
    // A text of 6 characters: the runs must cover it plus one, 7.
    auto back = StyleTextPropAtom::read(in, 6);
    ASSERT_TRUE(back.ok()) << back.error().describe();
    EXPECT_EQ(*back, style);
    // Read for a text of another length, the runs do not add up.
    ByteReader again(tree->front().body);
    // 5 + 1 = 6 no longer matches the 7 the runs cover.
    EXPECT_FALSE(StyleTextPropAtom::read(again, 5).ok());
}

TEST(Atoms, TimeVariantsRefuseUnknownTypesAndUnendedStrings) {
    const struct {
        const char* name;
        // The first byte selects the value's type, and the rest is its body.
        std::initializer_list<int> body;
    } cases[] = {
        {"unknown type", {4, 0, 0, 0, 0}},
        {"boolean of 2", {0, 2}},
        {"string without its zero", {3, 'a', 0}},
        {"string of an odd length", {3, 'a', 0, 0}},
        {"integer cut short", {1, 0, 0}},
    };
    for (const auto& c : cases) {
        ByteVector body;
        for (int value : c.body) body.push_back(std::byte(value));
        // Record::atom wraps the raw body so that the record tree accepts it; only readAtom must
        // refuse it.
        const ByteVector encoded = Record::atom(RecordType::TimeVariant, body).encode();
        auto tree = RecordTree::read(encoded);
        ASSERT_TRUE(tree.ok()) << c.name;
        EXPECT_FALSE(readAtom<TimeVariantAtom>(tree->front()).ok()) << c.name;
    }
}

TEST(Atoms, ReadingRefusesAnotherRecordOrALongerBody) {
    const ByteVector encoded = toRecord(ExObjRefAtom{9}).encode();
    auto tree = RecordTree::read(encoded);
    ASSERT_TRUE(tree.ok());
    // Reading checks the record's type, so an ExObjRefAtom record is not read as an
    // ExHyperlinkAtom.
    EXPECT_FALSE(readAtom<ExHyperlinkAtom>(tree->front()).ok());
    // An 8-byte body is longer than the atom's own, and reading refuses the extra bytes.
    const ByteVector longer = Record::atom(RecordType::ExObjRefAtom, ByteVector(8)).encode();
    auto longTree = RecordTree::read(longer);
    ASSERT_TRUE(longTree.ok());
    EXPECT_FALSE(readAtom<ExObjRefAtom>(longTree->front()).ok());
}
