#include "formats/ppt/reader/ExternalObjectsReader.h"

#include "formats/ppt/reader/RecordBody.h"

namespace fg::formats::ppt::reader {
namespace {

constexpr std::size_t kExObjListAtomLength = 4;
constexpr std::size_t kExHyperlinkAtomLength = 4;
constexpr std::size_t kExMediaAtomLength = 8;
constexpr std::size_t kExOleObjAtomLength = 24;
constexpr std::uint16_t kStorageCompressed = 1;
constexpr std::size_t kUncompressedSizeLength = 4;

enum CStringInstance : std::uint16_t { FriendlyName = 0, Target = 1, MenuName = 1, ProgId = 2, ClipboardName = 3, Location = 3 };

Result<Hyperlink> readHyperlink(const RecordNode& container) {
    FG_TRY(const RecordNode* atom, requiredChild(container, RecordType::ExHyperlinkAtom));
    FG_TRY(ByteReader in, atomBody(*atom, kExHyperlinkAtomLength));
    Hyperlink link;
    FG_TRY(link.id, in.u32());
    FG_TRY(link.friendlyName, cstringChild(container, FriendlyName));
    FG_TRY(link.target, cstringChild(container, Target));
    FG_TRY(link.location, cstringChild(container, Location));
    return link;
}

Result<MediaClip> readMovie(const RecordNode& container) {
    FG_TRY(const RecordNode* video, requiredChild(container, RecordType::ExVideoContainer));
    FG_TRY(const RecordNode* atom, requiredChild(*video, RecordType::ExMediaAtom));
    FG_TRY(ByteReader in, atomBody(*atom, kExMediaAtomLength));
    MediaClip clip;
    clip.recordType = container.header.recType;
    FG_TRY(clip.exObjId, in.u32());
    FG_TRY(clip.flags, in.u16());
    if (const RecordNode* path = childOf(*video, RecordType::CString)) {
        FG_TRY(clip.path, utf16Text(*path));
    }
    return clip;
}

Status readStorage(const RecordNode& atomRecord, const PersistDirectory& persist, OleEmbed& embed) {
    FG_TRY(RecordNode storage, persist.object(embed.persistIdRef, atomRecord.offset));
    if (!is(storage, RecordType::ExOleObjStg))
        return Error{"persist object " + std::to_string(embed.persistIdRef) + " of an embedded object is no ExOleObjStg",
                     storage.offset};
    embed.storageCompressed = storage.header.recInstance == kStorageCompressed;
    if (embed.storageCompressed) {
        FG_TRY(ByteReader in, atomBody(storage, kUncompressedSizeLength));
        FG_TRY(embed.storageSize, in.u32());
        FG_TRY(embed.storage, in.bytes(in.remaining()));
    } else {
        embed.storage = storage.body;
        embed.storageSize = static_cast<std::uint32_t>(storage.body.size());
    }
    return success();
}

Result<OleEmbed> readEmbed(const RecordNode& container, const PersistDirectory& persist) {
    FG_TRY(const RecordNode* atom, requiredChild(container, RecordType::ExOleObjAtom));
    FG_TRY(ByteReader in, atomBody(*atom, kExOleObjAtomLength));
    OleEmbed embed;
    FG_TRY(embed.drawAspect, in.u32());
    FG_TRY(embed.type, in.u32());
    FG_TRY(embed.exObjId, in.u32());
    FG_TRY(embed.subType, in.u32());
    FG_TRY(embed.persistIdRef, in.u32());
    FG_TRY(embed.menuName, cstringChild(container, MenuName));
    FG_TRY(embed.progId, cstringChild(container, ProgId));
    FG_TRY(embed.clipboardName, cstringChild(container, ClipboardName));
    FG_CHECK(readStorage(*atom, persist, embed));
    return embed;
}

}  // namespace

Result<ExternalObjects> ExternalObjectsReader::read(const RecordNode& list, const PersistDirectory& persist) {
    ExternalObjects objects;
    FG_TRY(const RecordNode* atom, requiredChild(list, RecordType::ExObjListAtom));
    FG_TRY(ByteReader in, atomBody(*atom, kExObjListAtomLength));
    FG_TRY(objects.exObjIdSeed, in.u32());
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
