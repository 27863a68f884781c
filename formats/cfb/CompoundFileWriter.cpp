/*
 * Builds a version 3 compound file whose streams all lie directly below the root, from a list of
 * stream and free items that become directory entries 1, 2 and so on. planCompoundFile checks
 * names and sizes, then counts the sectors of each region and gives each stream its first sector
 * or mini sector. writeCompoundFile places the regions in a fixed order: FAT, directory, mini FAT,
 * mini stream, then regular streams. It links consecutive slots into chains and hangs the streams
 * from the root in a sibling tree. Both functions walk contents.entries in the same order, so each
 * stream's bytes land exactly where its start was assigned.
 */
#include "formats/cfb/CompoundFileWriter.h"

#include "formats/cfb/CompoundFileHeader.h"
#include "formats/cfb/DirectoryEntry.h"
#include "formats/cfb/SiblingTree.h"

namespace fg::formats::cfb {
namespace {

constexpr std::size_t kSectorSize = std::size_t{1} << kSectorShiftVersion3;
constexpr std::size_t kIdsPerSector = kSectorSize / 4;
constexpr std::size_t kEntriesPerSector = kSectorSize / kDirectoryEntrySize;
constexpr std::uint64_t kMaxStreamSize = 0x80000000;
constexpr std::u16string_view kRootName = u"Root Entry";

// Ceiling division: 100 bytes in 64-byte units gives 1 + 1 = 2, and 0 bytes gives 0.
std::uint32_t unitsFor(std::size_t bytes, std::size_t unit) {
    return static_cast<std::uint32_t>(bytes / unit + (bytes % unit != 0));
}

// Empty streams get no sectors in either place. Every other stream below the cutoff goes to the
// mini stream, and the rest are exactly those with size >= kMiniStreamCutoffSize.
bool inMiniStream(const StreamItem& s) { return !s.data.empty() && s.data.size() < kMiniStreamCutoffSize; }

Done checkName(std::u16string_view name, std::size_t entry, bool allowEmpty) {
    std::string where = "entry " + std::to_string(entry) + " '" + displayName(name) + "'";
    if (name.empty() && !allowEmpty) return Message(where + ": a stream needs a name");
    // The length is counted in bytes including a terminating code unit, which is why 1 is added
    // before doubling.
    if ((name.size() + 1) * 2 > kMaxNameLengthBytes) return Message(where + ": name longer than 31 characters");
    if (name.find_first_of(u"/\\:!") != std::u16string_view::npos)
        return Message(where + ": name holds one of / \\ : !");
    return success();
}

// Links `count` consecutive slots from `first` into one chain.
void chain(std::vector<std::uint32_t>& table, std::uint32_t first, std::uint32_t count) {
    // With first 5 and count 3 this sets table[5]=6, table[6]=7 and table[7]=ENDOFCHAIN. A count
    // of 0 writes nothing. The caller must size the table to cover every slot touched.
    for (std::uint32_t i = 0; i < count; ++i) table[first + i] = i + 1 == count ? ENDOFCHAIN : first + i + 1;
}

void writeTable(ByteWriter& w, const std::vector<std::uint32_t>& table) {
    for (std::uint32_t id : table) w.u32(id);
}

}  // namespace

Made<CompoundFileLayout> planCompoundFile(const CompoundFileContents& contents) {
    CompoundFileLayout layout;
    // The 1 is the root, which is entry 0, so the item at index i becomes entry i + 1.
    std::size_t entryCount = contents.entries.size() + 1;
    layout.directorySectors = unitsFor(entryCount, kEntriesPerSector);
    // The directory is rounded up to whole sectors. The extra entries stay default-constructed and
    // are written as they are.
    layout.directoryEntries = layout.directorySectors * static_cast<std::uint32_t>(kEntriesPerSector);
    layout.startingSectors.assign(entryCount, 0);

    std::vector<const StreamItem*> streams;
    std::uint32_t miniSectors = 0;
    std::uint32_t regularSectors = 0;
    for (std::size_t i = 0; i < contents.entries.size(); ++i) {
        std::size_t id = i + 1;
        // Free items are kept as directory entries only. They take no sectors, join no tree, and
        // their starting sector stays 0.
        if (const auto* free = std::get_if<FreeItem>(&contents.entries[i])) {
            FG_CHECK(checkName(free->leftoverName, id, true));
            continue;
        }
        const auto& stream = std::get<StreamItem>(contents.entries[i]);
        FG_CHECK(checkName(stream.name, id, false));
        // Two streams that compareDirectoryNames finds equal are refused, since the sibling tree
        // orders siblings by that comparison.
        for (const StreamItem* other : streams)
            if (compareDirectoryNames(other->name, stream.name) == 0)
                return Message("entry " + std::to_string(id) + ": a second stream named '" + displayName(stream.name) +
                               "'");
        if (stream.data.size() > kMaxStreamSize)
            return Message("entry " + std::to_string(id) + ": stream larger than 2 GB");
        streams.push_back(&stream);
        if (stream.data.empty()) {
            layout.startingSectors[id] = ENDOFCHAIN;
        } else if (inMiniStream(stream)) {
            layout.startingSectors[id] = miniSectors;
            miniSectors += unitsFor(stream.data.size(), kMiniSectorSize);
        } else {
            // Regular starts count from the first regular sector for now. The loop below shifts
            // them once the regions before them are sized.
            layout.startingSectors[id] = regularSectors;  // relative for now
            regularSectors += unitsFor(stream.data.size(), kSectorSize);
        }
    }
    // Every mini stream is rounded up to whole mini sectors, so the padding between them counts
    // toward the root's stream size.
    layout.miniStreamSize = miniSectors * static_cast<std::uint32_t>(kMiniSectorSize);
    layout.miniStreamSectors = unitsFor(layout.miniStreamSize, kSectorSize);
    layout.miniFatSectors = unitsFor(miniSectors, kIdsPerSector);

    std::uint64_t otherSectors = std::uint64_t{layout.directorySectors} + layout.miniFatSectors +
                                 layout.miniStreamSectors + regularSectors;
    // The FAT must cover its own sectors too: f * 128 >= others + f.
    std::uint64_t fat = otherSectors / (kIdsPerSector - 1) + (otherSectors % (kIdsPerSector - 1) != 0);
    // The file gets no DIFAT sectors, so the header's own DIFAT slots must list every FAT sector.
    if (fat > kHeaderDifatEntries)
        return Message("the file would need " + std::to_string(fat) + " FAT sectors; the header holds only 109");
    layout.fatSectors = static_cast<std::uint32_t>(fat);
    layout.sectorCount = static_cast<std::uint32_t>(fat + otherSectors);
    layout.fileSize = kHeaderSize + std::size_t{layout.sectorCount} * kSectorSize;

    // The regular streams follow the FAT, directory, mini FAT and mini stream, in the same order
    // writeCompoundFile writes them.
    std::uint32_t firstRegular =
        layout.fatSectors + layout.directorySectors + layout.miniFatSectors + layout.miniStreamSectors;
    for (std::size_t i = 0; i < contents.entries.size(); ++i) {
        const auto* stream = std::get_if<StreamItem>(&contents.entries[i]);
        if (stream && stream->data.size() >= kMiniStreamCutoffSize) layout.startingSectors[i + 1] += firstRegular;
    }
    return layout;
}

Made<ByteVector> writeCompoundFile(const CompoundFileContents& contents) {
    FG_TRY(CompoundFileLayout layout, planCompoundFile(contents));
    const std::uint32_t firstDirectory = layout.fatSectors;
    const std::uint32_t firstMiniFat = firstDirectory + layout.directorySectors;
    const std::uint32_t firstMiniStream = firstMiniFat + layout.miniFatSectors;

    CompoundFileHeader header;
    header.numberOfFatSectors = layout.fatSectors;
    header.firstDirectorySectorLocation = firstDirectory;
    header.firstMiniFatSectorLocation = layout.miniFatSectors ? firstMiniFat : ENDOFCHAIN;
    header.numberOfMiniFatSectors = layout.miniFatSectors;
    // FAT sectors take ids 0 to f - 1. The header lists them in order and marks the remaining
    // slots free.
    header.difat.fill(FREESECT);
    for (std::uint32_t i = 0; i < layout.fatSectors; ++i) header.difat[i] = i;

    // The FAT holds fatSectors * kIdsPerSector slots, which the plan made at least sectorCount.
    // Slots past the used sectors stay FREESECT.
    std::vector<std::uint32_t> fat(layout.fatSectors * kIdsPerSector, FREESECT);
    for (std::uint32_t i = 0; i < layout.fatSectors; ++i) fat[i] = FATSECT;
    chain(fat, firstDirectory, layout.directorySectors);
    chain(fat, firstMiniFat, layout.miniFatSectors);
    chain(fat, firstMiniStream, layout.miniStreamSectors);
    std::vector<std::uint32_t> miniFat(layout.miniFatSectors * kIdsPerSector, FREESECT);

    std::vector<DirectoryEntry> entries(layout.directoryEntries);
    DirectoryEntry& root = entries[0];
    root.name = kRootName;
    root.objectType = ObjectType::RootStorage;
    root.colorFlag = ColorFlag::Black;
    root.clsid = contents.rootClsid;
    root.modifiedTime = contents.rootModifiedTime;
    // The root's start and size describe the mini stream. With no mini streams both become
    // ENDOFCHAIN and 0.
    root.startingSectorLocation = layout.miniStreamSize ? firstMiniStream : ENDOFCHAIN;
    root.streamSize = layout.miniStreamSize;

    std::vector<std::u16string_view> names;
    std::vector<std::uint32_t> streamIds;
    for (std::size_t i = 0; i < contents.entries.size(); ++i) {
        auto id = static_cast<std::uint32_t>(i + 1);
        DirectoryEntry& e = entries[id];
        e.id = id;
        if (const auto* free = std::get_if<FreeItem>(&contents.entries[i])) {
            e.name = free->leftoverName;
            continue;
        }
        const auto& stream = std::get<StreamItem>(contents.entries[i]);
        e.name = stream.name;
        e.objectType = ObjectType::Stream;
        e.startingSectorLocation = layout.startingSectors[id];
        e.streamSize = stream.data.size();
        // For mini streams this is a mini sector index into the mini FAT. For regular streams it
        // is an absolute sector id into the FAT.
        std::uint32_t start = layout.startingSectors[id];
        if (inMiniStream(stream))
            chain(miniFat, start, unitsFor(stream.data.size(), kMiniSectorSize));
        else if (!stream.data.empty())
            chain(fat, start, unitsFor(stream.data.size(), kSectorSize));
        // Only streams enter the tree. Node n of the tree is the n-th stream, and streamIds maps
        // it back to its entry id.
        names.push_back(e.name);
        streamIds.push_back(id);
    }
    SiblingTree tree = buildSiblingTree(names);
    // SIZE_MAX marks a missing child or an empty tree and becomes NOSTREAM.
    auto idOf = [&](std::size_t node) { return node == SIZE_MAX ? NOSTREAM : streamIds[node]; };
    root.childId = idOf(tree.root);
    for (std::size_t node = 0; node < tree.nodes.size(); ++node) {
        DirectoryEntry& e = entries[streamIds[node]];
        e.leftSiblingId = idOf(tree.nodes[node].left);
        e.rightSiblingId = idOf(tree.nodes[node].right);
        e.colorFlag = tree.nodes[node].color;
    }

    ByteWriter w(layout.fileSize);
    header.write(w);
    // The bytes go out in sector-id order, so each region starts at the sector the plan gave it.
    writeTable(w, fat);
    for (const DirectoryEntry& e : entries) FG_CHECK(e.write(w));
    writeTable(w, miniFat);
    for (const DirectoryItem& item : contents.entries) {
        const auto* stream = std::get_if<StreamItem>(&item);
        // Each mini stream is padded to a mini sector boundary so the next one starts at its
        // assigned mini sector.
        if (stream && inMiniStream(*stream)) w.bytes(stream->data).padTo(kMiniSectorSize);
    }
    // Padding closes the mini stream's last sector, so the first regular stream begins at
    // firstRegular.
    w.padTo(kSectorSize);
    for (const DirectoryItem& item : contents.entries) {
        const auto* stream = std::get_if<StreamItem>(&item);
        // Each regular stream is padded to a whole sector, which brings the output to exactly
        // layout.fileSize.
        if (stream && stream->data.size() >= kMiniStreamCutoffSize) w.bytes(stream->data).padTo(kSectorSize);
    }
    return std::move(w).finish();
}

}  // namespace fg::formats::cfb
