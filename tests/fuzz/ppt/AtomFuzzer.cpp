// Feeds arbitrary bytes to the typed atom readers: the first byte picks the
// reader, the rest is the record. Each must return the atom or an error,
// never read out of bounds.

#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/ExObjectAtoms.h"
#include "formats/ppt/OfficeArtRecords.h"
#include "formats/ppt/PictureRecords.h"
#include "formats/ppt/ShowAtoms.h"
#include "formats/ppt/SlideAtoms.h"
#include "formats/ppt/TextAtoms.h"
#include "formats/ppt/TimeAtoms.h"
#include "formats/ppt/Zlib.h"

#include <cstddef>
#include <cstdint>
#include <tuple>

namespace {

using namespace fg::formats;
using namespace fg::formats::ppt;

using Atoms = std::tuple<DocumentAtom, SlidePersistAtom, FontEntityAtom, PersistDirectoryAtom, UserEditAtom,
                         CurrentUserAtom, CString, SlideAtom, SlideShowSlideInfoAtom, ColorSchemeAtom, NotesAtom,
                         TxMasterStyleAtom, TextHeaderAtom, TextCharsAtom, OfficeArtFDGGBlock, OfficeArtFDG,
                         OfficeArtFSPGR, OfficeArtFSP, OfficeArtFOPT, ClientAnchor, OfficeArtFBSE, ExObjListAtom,
                         ExHyperlinkAtom, ExObjRefAtom, ExMediaAtom, ExOleEmbedAtom, ExOleObjAtom, ExOleObjStg,
                         InteractiveInfoAtom, AnimationInfoAtom, SlideShowDocInfoAtom, SoundCollectionAtom,
                         TimeNodeAtom, TimeVariantAtom, TimeSequenceDataAtom, TimeConditionAtom, TimeModifierAtom,
                         TimeBehaviorAtom, TimeSetBehaviorAtom, TimeEffectBehaviorAtom, TimeAnimateBehaviorAtom,
                         TimeAnimationValueAtom, VisualShapeAtom, VisualPageAtom>;

// Expands to one conditional for each tuple index, and only the one equal to pick reads the node,
// so a runtime byte selects a compile-time atom type.
template <std::size_t... I>
void readOne(std::size_t pick, const RecordNode& node, std::index_sequence<I...>) {
    ((pick == I ? (void)readAtom<std::tuple_element_t<I, Atoms>>(node) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte.
    if (size < 1) return 0;
    // The first byte picks the reader: with the tuple's 44 types, 0 to 43 read an atom, 44 to 46
    // the three readers below, and 47 to 255 only parse the tree.
    const std::size_t pick = data[0];
    Bytes bytes(reinterpret_cast<const std::byte*>(data + 1), size - 1);
    // If the record tree fails to parse, the run ends before any reader is called.
    auto tree = RecordTree::read(bytes, 1);
    if (!tree.ok()) return 0;
    const RecordNode& node = tree->front();
    constexpr std::size_t kCount = std::tuple_size_v<Atoms>;
    if (pick < kCount) {
        readOne(pick, node, std::make_index_sequence<kCount>{});
    } else if (pick == kCount) {
        // The style-text reader receives the record's instance field along with its body.
        ByteReader in(node.body);
        (void)StyleTextPropAtom::read(in, node.header.recInstance);
    } else if (pick == kCount + 1) {
        // The blip reader receives the record type along with the body.
        ByteReader in(node.body);
        (void)OfficeArtBlip::read(in, node.header.recType);
    } else if (pick == kCount + 2) {
        // Inflating is bounded by the size the caller expects.
        (void)zlibDecompress(node.body, node.header.recInstance);
    }
    return 0;
}
