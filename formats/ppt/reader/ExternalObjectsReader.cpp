/*
 * Turns the ExObjList container into ExternalObjects. The list atom is required; then each child
 * is visited in record order, and hyperlinks, MCI or AVI movies and OLE embeds are each read by
 * their own helper and appended to their own vector. Children of any other type are passed over.
 * An embed's storage is fetched from the persist directory by the id its atom names, so the
 * directory must already be read. The first helper that fails ends the whole read with its error.
 */
#include "formats/ppt/reader/ExternalObjectsReader.h"

#include "formats/ppt/reader/RecordBody.h"

namespace fg::formats::ppt::reader {
namespace {

// The atom is required; the friendly name, target and location are the CString children of
// instance 0, 1 and 3, as Hyperlink numbers them.
Result<Hyperlink> readHyperlink(const RecordNode& container) {
    Hyperlink link;
    FG_TRY(link.atom, requiredAtom<ExHyperlinkAtom>(container));
    FG_TRY(link.friendlyName, cstringChild(container, Hyperlink::kFriendlyName));
    FG_TRY(link.target, cstringChild(container, Hyperlink::kTarget));
    FG_TRY(link.location, cstringChild(container, Hyperlink::kLocation));
    return link;
}

// The ExVideoContainer child is required and holds the ExMediaAtom. recordType keeps whether the
// container was an MCI or an AVI movie. A path is read only when the video container has a CString
// child; without one the path stays empty.
Result<MediaClip> readMovie(const RecordNode& container) {
    FG_TRY(const RecordNode* video, requiredChild(container, RecordType::ExVideoContainer));
    MediaClip clip;
    clip.recordType = static_cast<RecordType>(container.header.recType);
    FG_TRY(clip.media, requiredAtom<ExMediaAtom>(*video));
    if (const RecordNode* path = childOf(*video, RecordType::CString)) {
        FG_TRY(CString text, readAtom<CString>(*path));
        clip.path = std::move(text.text);
    }
    return clip;
}

// referencedAt is the ExOleObjAtom's offset, so a persist id that the directory lacks is reported
// at that atom.
Status readStorage(std::size_t referencedAt, const PersistDirectory& persist, OleEmbed& embed) {
    FG_TRY(RecordNode storage, persist.object(embed.atom.persistIdRef, referencedAt));
    if (!is(storage, RecordType::ExOleObjStg))
        return Error{"persist object " + std::to_string(embed.atom.persistIdRef) + " of an embedded object is no ExOleObjStg",
                     storage.offset};
    embed.storageCompressed = storage.header.recInstance == ExOleObjStg::kCompressed;
    if (!embed.storageCompressed) {
        // Uncompressed: the whole body is the storage, and its length is its size.
        embed.storage = storage.body;
        embed.storageSize = static_cast<std::uint32_t>(storage.body.size());
        return success();
    }
    // Compressed: the body starts with the 32-bit expanded size, and the rest is the compressed
    // data. The reader's base is the body's position in the stream, so a body shorter than 4 bytes
    // reports a stream offset.
    ByteReader in(storage.body, storage.offset + RecordHeader::kSize);
    FG_TRY(embed.storageSize, in.u32());
    FG_TRY(embed.storage, in.bytes(in.remaining()));
    return success();
}

Result<OleEmbed> readEmbed(const RecordNode& container, const PersistDirectory& persist) {
    OleEmbed embed;
    FG_TRY(const RecordNode* atom, requiredChild(container, RecordType::ExOleObjAtom));
    FG_TRY(embed.atom, readAtom<ExOleObjAtom>(*atom));
    FG_TRY(embed.menuName, cstringChild(container, OleEmbed::kMenuName));
    FG_TRY(embed.progId, cstringChild(container, OleEmbed::kProgId));
    FG_TRY(embed.clipboardName, cstringChild(container, OleEmbed::kClipboardName));
    // The storage is read last, after the three strings, and reports its errors at the atom's
    // offset.
    FG_CHECK(readStorage(atom->offset, persist, embed));
    return embed;
}

}  // namespace

Result<ExternalObjects> ExternalObjectsReader::read(const RecordNode& list, const PersistDirectory& persist) {
    ExternalObjects objects;
    FG_TRY(objects.listAtom, requiredAtom<ExObjListAtom>(list));
    for (const RecordNode& entry : list.children) {
        if (is(entry, RecordType::ExHyperlink)) {
            FG_TRY(Hyperlink link, readHyperlink(entry));
            objects.hyperlinks.push_back(std::move(link));
        } else if (is(entry, RecordType::ExMCIMovie) || is(entry, RecordType::ExAviMovie)) {
            FG_TRY(MediaClip clip, readMovie(entry));
            objects.clips.push_back(std::move(clip));
        } else if (is(entry, RecordType::ExOleEmbed)) {
            FG_TRY(OleEmbed embed, readEmbed(entry, persist));
            objects.embeds.push_back(std::move(embed));
        }
    }
    return objects;
}

}  // namespace fg::formats::ppt::reader
