/*
 * Opens a compound file held in memory, checks its structure and reads its streams. open reads the
 * header, counts the sectors after the header sector, and runs Opener. Opener locates the FAT
 * sectors through the header and the DIFAT, reads the directory chain, walks the entry tree, loads
 * the mini FAT and the mini stream, and claims the mini sectors of every small stream.
 * structureOwners_ records which structure holds each sector, so two chains that share a sector
 * are caught. Chains of streams at or above the cutoff are checked when readStream reads them, or
 * all together by validate.
 */
#include "formats/cfb/CompoundFile.h"

#include <algorithm>

namespace fg::formats::cfb {
namespace {

// Who holds a sector, for the check that no sector serves two chains.
// Directory entry ids stand for their streams.
constexpr std::uint32_t kUnowned = 0xFFFFFFFF;
// Owner tags for the file's own structures, distinct from each other and from kUnowned; any other
// owner value is taken as a directory entry id.
constexpr std::uint32_t kOwnerFat = 0xFFFFFFF0;
constexpr std::uint32_t kOwnerDifat = 0xFFFFFFF1;
constexpr std::uint32_t kOwnerDirectory = 0xFFFFFFF2;
constexpr std::uint32_t kOwnerMiniFat = 0xFFFFFFF3;
constexpr std::uint32_t kOwnerMiniStream = 0xFFFFFFF4;

// parents_ value of the root entry, which the tree reaches but no storage holds.
constexpr std::uint32_t kRootParent = 0xFFFFFFFE;

// Header fields and directory entry fields that errors point at.
constexpr std::size_t kNumberOfFatSectorsOffset = 44;
constexpr std::size_t kFirstDirectorySectorOffset = 48;
constexpr std::size_t kFirstMiniFatSectorOffset = 60;
constexpr std::size_t kNumberOfMiniFatSectorsOffset = 64;
constexpr std::size_t kFirstDifatSectorOffset = 68;
constexpr std::size_t kHeaderDifatOffset = 76;
// Offset of the starting-sector field within a directory entry, added to entryOffset when an error
// concerns a stream's first link.
constexpr std::size_t kStartOffset = 116;

// Names the special ids above MAXREGSECT; the one id with no name appears as "reserved id" with
// its number.
std::string sectorIdName(std::uint32_t id) {
    switch (id) {
        case DIFSECT: return "DIFSECT";
        case FATSECT: return "FATSECT";
        case ENDOFCHAIN: return "ENDOFCHAIN";
        case FREESECT: return "FREESECT";
        default: return "reserved id " + std::to_string(id);
    }
}

// Rounds up: 4097 bytes in 64-byte units is 65, and 0 bytes is 0 units.
std::uint64_t unitsFor(std::uint64_t bytes, std::uint64_t unit) { return bytes / unit + (bytes % unit != 0); }

// Calls visit(slot, linkOffset) for every slot of the chain that begins at
// start, in order; linkOffset locates the link that led to the slot. Bounded
// by the number of slots, so a chain that cycles ends in an error even when
// visit does not notice it.
template <typename Table, typename Visit>
Status followChain(const Table& table, std::uint32_t start, std::size_t origin, const std::string& what,
                   Visit&& visit) {
    std::uint32_t slot = start;
    std::size_t linkOffset = origin;
    // linkOffset starts at origin, the field that names the first slot, and then moves to each
    // table entry in turn, so an error points at the link that went wrong.
    for (std::size_t steps = 0; slot != ENDOFCHAIN; ++steps) {
        if (slot > MAXREGSECT)
            return Error{what + ": chain reaches " + sectorIdName(slot) + " where a " + table.unit + " is expected",
                         linkOffset};
        if (slot >= table.slotCount)
            return Error{what + ": chain points at " + table.unit + " " + std::to_string(slot) + ", past the last (" +
                             std::to_string(table.slotCount) + " there are)",
                         linkOffset};
        // A chain of distinct slots takes at most slotCount steps. With 3 slots, the chain 0, 1,
        // 0, 1, ... is visited three times and fails on its fourth step, even when visit lets the
        // repeats pass.
        if (steps >= table.slotCount)
            return Error{what + ": chain has more links than there are " + table.unit + "s (it cycles)", linkOffset};
        FG_CHECK(visit(slot, linkOffset));
        linkOffset = table.entryOffset(slot);
        FG_TRY(slot, table.next(slot));
    }
    return success();
}

}  // namespace

// The FAT or the mini FAT, for walking chains and locating errors.
struct CompoundFile::Table {
    const CompoundFile& file;
    bool mini;
    std::size_t slotCount;  // sectors of the file, or mini sectors of the mini stream
    const char* unit;

    // FAT links are read from the file on every call; mini FAT links come from the table that open
    // loaded.
    Result<std::uint32_t> next(std::uint32_t slot) const {
        if (!mini) return file.fatEntry(slot);
        if (slot >= file.miniFat_.size())
            return Error{"mini sector " + std::to_string(slot) + " has no mini FAT entry", 0};
        return file.miniFat_[slot];
    }

    // File offset of the table entry for slot, used only to place errors, and 0 when the table has
    // no sector for it. With 512-byte sectors, slot 130 lies in the table's second sector at entry
    // 2: (sectors[1] + 1) * 512 + 8.
    std::size_t entryOffset(std::uint32_t slot) const {
        const std::vector<std::uint32_t>& sectors = mini ? file.miniFatSectors_ : file.fatSectors_;
        std::size_t perSector = file.sectorSize() / 4;
        std::size_t index = slot / perSector;
        if (index >= sectors.size()) return 0;
        return (sectors[index] + std::size_t{1}) * file.sectorSize() + slot % perSector * 4;
    }
};

CompoundFile::Table CompoundFile::fatTable() const { return {*this, false, sectorCount_, "sector"}; }
CompoundFile::Table CompoundFile::miniFatTable() const { return {*this, true, miniSectorCount_, "mini sector"}; }

// How many sectors the FAT sectors can describe, at four bytes per entry.
std::uint32_t CompoundFile::fatEntryCount() const {
    return static_cast<std::uint32_t>(fatSectors_.size() * (sectorSize() / 4));
}

// Sector n starts at (n + 1) * sectorSize, because the header fills the first sector-sized block;
// every sector id in this file uses that layout.
Result<std::uint32_t> CompoundFile::fatEntry(std::uint32_t sector) const {
    std::size_t perSector = sectorSize() / 4;
    std::size_t index = sector / perSector;
    if (index >= fatSectors_.size()) return Error{"sector " + std::to_string(sector) + " has no FAT entry", 0};
    ByteReader reader(file_);
    FG_CHECK(reader.seek((fatSectors_[index] + std::size_t{1}) * sectorSize() + sector % perSector * 4));
    return reader.u32();
}

// Any owner other than the tags is taken as a directory entry id and must index entries_.
std::string CompoundFile::ownerName(std::uint32_t owner) const {
    switch (owner) {
        case kOwnerFat: return "the FAT";
        case kOwnerDifat: return "the DIFAT";
        case kOwnerDirectory: return "the directory";
        case kOwnerMiniFat: return "the mini FAT";
        case kOwnerMiniStream: return "the mini stream";
        default: return "stream '" + displayName(entries_[owner].name) + "'";
    }
}

// Like Table::entryOffset, but for 128-byte directory entries: with 512-byte sectors there are 4
// per sector, so entry 5 is 128 bytes into the directory's second sector; 0 when past the
// directory.
std::size_t CompoundFile::entryOffset(std::uint32_t id) const {
    std::size_t perSector = sectorSize() / kDirectoryEntrySize;
    std::size_t index = id / perSector;
    if (index >= directorySectors_.size()) return 0;
    return (directorySectors_[index] + std::size_t{1}) * sectorSize() + id % perSector * kDirectoryEntrySize;
}

// The checks of open(), in order; each step relies on the ones before.
class CompoundFile::Opener {
public:
    explicit Opener(CompoundFile& file) : f_(file), ss_(file.sectorSize()) {}

    Status run() {
        FG_CHECK(readFatLocations());
        FG_CHECK(readDirectory());
        FG_CHECK(walkTree());
        FG_CHECK(readMiniFat());
        FG_CHECK(readMiniStream());
        return claimMiniStreams();
    }

private:
    // Marks a sector as part of the file's structure; a sector marked
    // already means a cycle (same owner) or two chains sharing it.
    Status claimStructure(std::uint32_t id, std::uint32_t owner, std::size_t at) {
        // Ids above MAXREGSECT, and ids past the counted sectors, are rejected before any claim is
        // recorded.
        if (id > MAXREGSECT)
            return Error{f_.ownerName(owner) + ": location is " + sectorIdName(id) + " where a sector is expected", at};
        if (id >= f_.sectorCount_)
            return Error{f_.ownerName(owner) + ": sector " + std::to_string(id) + " lies past the end of the file", at};
        // A second claim from the same owner can only come from that owner's chain looping back.
        auto [place, inserted] = f_.structureOwners_.emplace(id, owner);
        if (inserted) return success();
        if (place->second == owner)
            return Error{f_.ownerName(owner) + ": chain cycles at sector " + std::to_string(id), at};
        return Error{"sector " + std::to_string(id) + " is reached from both " + f_.ownerName(place->second) + " and " +
                         f_.ownerName(owner),
                     at};
    }

    // Claims a chain of the FAT as structure; its first `bytes` bytes must
    // lie within the file.
    Result<std::vector<std::uint32_t>> claimChain(std::uint32_t start, std::uint32_t owner, std::size_t origin,
                                                  std::uint64_t bytes) {
        std::vector<std::uint32_t> chain;
        auto visit = [&](std::uint32_t slot, std::size_t at) -> Status {
            FG_CHECK(claimStructure(slot, owner, at));
            std::uint64_t held = std::uint64_t{chain.size()} * ss_;
            // How much of this sector the first `bytes` bytes use. With 512-byte sectors and 700
            // bytes, that is 512 of the first sector and 188 of the second. Once the bytes are
            // covered it is 0, so the sector only has to start within the file.
            std::uint64_t used = bytes > held ? std::min<std::uint64_t>(ss_, bytes - held) : 0;
            if ((slot + std::uint64_t{1}) * ss_ + used > f_.file_.size())
                return Error{f_.ownerName(owner) + ": sector " + std::to_string(slot) +
                                 " is cut off by the end of the file",
                             at};
            chain.push_back(slot);
            return success();
        };
        FG_CHECK(followChain(f_.fatTable(), start, origin, f_.ownerName(owner), visit));
        return chain;
    }

    // The reader is limited to this sector's ss bytes, so reads stay within the sector.
    Result<ByteReader> sectorReader(std::uint32_t id) const {
        ByteReader file(f_.file_);
        FG_CHECK(file.seek((id + std::size_t{1}) * ss_));
        return file.sub(ss_);
    }

    Status readFatLocations() {
        const CompoundFileHeader& h = f_.header_;
        std::uint32_t count = h.numberOfFatSectors;
        // Checked before reserve, so the reservation is bounded by the file's sector count; each
        // FAT sector must also be a distinct sector of the file.
        if (count > f_.sectorCount_)
            return Error{"header claims " + std::to_string(count) + " FAT sectors, the file has " +
                             std::to_string(f_.sectorCount_) + " sectors",
                         kNumberOfFatSectorsOffset};
        auto& fat = f_.fatSectors_;
        fat.reserve(count);
        // The header holds the first 109 locations; only as many as the count asks for are read
        // and claimed, and the rest are ignored.
        for (std::size_t i = 0; i < kHeaderDifatEntries && fat.size() < count; ++i) {
            FG_CHECK(claimStructure(h.difat[i], kOwnerFat, kHeaderDifatOffset + i * 4));
            fat.push_back(h.difat[i]);
        }
        std::uint32_t next = h.firstDifatSectorLocation;
        std::size_t linkOffset = kFirstDifatSectorOffset;
        // Each DIFAT sector holds ss / 4 - 1 locations and ends with the next DIFAT sector's id.
        // With 512-byte sectors, 300 FAT sectors take 109 from the header, 127 from one DIFAT
        // sector and 64 from a second.
        for (std::uint32_t steps = 0; fat.size() < count; ++steps) {
            // Running out of the header's DIFAT sectors before the count is met is an error.
            if (steps >= h.numberOfDifatSectors)
                return Error{"the DIFAT lists " + std::to_string(fat.size()) + " of the " + std::to_string(count) +
                                 " FAT sectors in its " + std::to_string(h.numberOfDifatSectors) + " sectors",
                             linkOffset};
            FG_CHECK(claimStructure(next, kOwnerDifat, linkOffset));
            FG_TRY(ByteReader sector, sectorReader(next));
            for (std::size_t i = 0; i + 1 < ss_ / 4 && fat.size() < count; ++i) {
                std::size_t at = sector.absoluteOffset();
                FG_TRY(std::uint32_t id, sector.u32());
                FG_CHECK(claimStructure(id, kOwnerFat, at));
                fat.push_back(id);
            }
            // The link is read from the last four bytes even when the count was met partway
            // through the sector.
            FG_CHECK(sector.seek(ss_ - 4));
            linkOffset = sector.absoluteOffset();
            FG_TRY(next, sector.u32());
        }
        return success();
    }

    Status readDirectory() {
        // Passing 0 bytes only checks that each directory sector starts within the file;
        // sectorReader then reads it whole.
        FG_TRY(f_.directorySectors_,
               claimChain(f_.header_.firstDirectorySectorLocation, kOwnerDirectory, kFirstDirectorySectorOffset, 0));
        if (f_.directorySectors_.empty()) return Error{"the directory has no sectors", kFirstDirectorySectorOffset};
        f_.directorySectorCount_ = static_cast<std::uint32_t>(f_.directorySectors_.size());
        std::size_t perSector = ss_ / kDirectoryEntrySize;
        f_.entries_.reserve(f_.directorySectors_.size() * perSector);
        for (std::uint32_t sectorId : f_.directorySectors_) {
            FG_TRY(ByteReader sector, sectorReader(sectorId));
            for (std::size_t i = 0; i < perSector; ++i) {
                auto id = static_cast<std::uint32_t>(f_.entries_.size());
                // Entries get ids in directory order, 4 per 512-byte sector or 32 per 4096-byte
                // sector.
                FG_TRY(DirectoryEntry entry, DirectoryEntry::read(sector, id, f_.header_.majorVersion));
                f_.entries_.push_back(std::move(entry));
            }
        }
        return success();
    }

    Status walkTree() {
        auto& entries = f_.entries_;
        if (entries[0].objectType != ObjectType::RootStorage)
            return Error{"directory entry 0 is not the root storage", f_.entryOffset(0)};
        f_.parents_.assign(entries.size(), NOSTREAM);
        // The root gets its own parent value, so it counts as reached while parent() still returns
        // null for it.
        f_.parents_[0] = kRootParent;
        struct Link {
            std::uint32_t from;
            std::uint32_t to;
            std::uint32_t parent;
        };
        // Each entry is taken once and adds at most three links, so this
        // ends after as many steps as there are entries.
        std::vector<Link> pending{{0, entries[0].childId, 0}};
        while (!pending.empty()) {
            Link link = pending.back();
            pending.pop_back();
            if (link.to == NOSTREAM) continue;
            if (link.to >= entries.size())
                return Error{"directory entry " + std::to_string(link.from) + " links to entry " +
                                 std::to_string(link.to) + ", past the last of " + std::to_string(entries.size()),
                             f_.entryOffset(link.from)};
            DirectoryEntry& e = entries[link.to];
            // An entry seen twice would mean a loop or a shared subtree; refusing it leaves every
            // entry with one parent.
            if (f_.parents_[link.to] != NOSTREAM)
                return Error{"directory entry " + std::to_string(link.to) + " is reached twice in the tree",
                             f_.entryOffset(link.from)};
            if (e.objectType != ObjectType::Stream && e.objectType != ObjectType::Storage)
                return Error{"the tree reaches directory entry " + std::to_string(link.to) +
                                 (e.objectType == ObjectType::RootStorage ? ", a second root" : ", a free entry"),
                             f_.entryOffset(link.to)};
            f_.parents_[link.to] = link.parent;
            // Siblings share their parent; only a storage's child subtree takes the storage itself
            // as parent.
            pending.push_back({link.to, e.leftSiblingId, link.parent});
            pending.push_back({link.to, e.rightSiblingId, link.parent});
            if (e.objectType == ObjectType::Storage) pending.push_back({link.to, e.childId, link.to});
        }
        f_.children_.resize(entries.size());
        // Children lists are in entry id order, not tree order; entries the walk never reached
        // keep NOSTREAM and appear in no list.
        for (const DirectoryEntry& e : entries)
            if (e.id != 0 && f_.parents_[e.id] != NOSTREAM) f_.children_[f_.parents_[e.id]].push_back(e.id);
        return success();
    }

    Status readMiniFat() {
        const CompoundFileHeader& h = f_.header_;
        std::uint32_t start = h.firstMiniFatSectorLocation;
        // A file with no mini FAT may mark its start with either ENDOFCHAIN or FREESECT.
        if (h.numberOfMiniFatSectors == 0 && (start == ENDOFCHAIN || start == FREESECT)) return success();
        FG_TRY(f_.miniFatSectors_, claimChain(start, kOwnerMiniFat, kFirstMiniFatSectorOffset, 0));
        // The chain must be exactly as long as the header says, not merely long enough.
        if (f_.miniFatSectors_.size() != h.numberOfMiniFatSectors)
            return Error{"the mini FAT chain has " + std::to_string(f_.miniFatSectors_.size()) +
                             " sectors, the header claims " + std::to_string(h.numberOfMiniFatSectors),
                         kNumberOfMiniFatSectorsOffset};
        f_.miniFat_.reserve(f_.miniFatSectors_.size() * (ss_ / 4));
        for (std::uint32_t id : f_.miniFatSectors_) {
            FG_TRY(ByteReader sector, sectorReader(id));
            // Every entry of each sector is kept, 128 per 512-byte sector, including entries
            // beyond the last mini sector in use.
            while (!sector.atEnd()) {
                FG_TRY(std::uint32_t entry, sector.u32());
                f_.miniFat_.push_back(entry);
            }
        }
        return success();
    }

    Status readMiniStream() {
        const DirectoryEntry& root = f_.entries_[0];
        // With no mini stream, miniSectorCount_ stays 0, so any non-empty small stream then fails
        // in claimMiniStreams.
        if (root.streamSize == 0) return success();
        // The root's stream size is the mini stream's length: 4100 bytes make 65 mini sectors, and
        // each of them needs a mini FAT entry.
        std::uint64_t miniSectors = unitsFor(root.streamSize, kMiniSectorSize);
        if (miniSectors > f_.miniFat_.size())
            return Error{"the mini stream of " + std::to_string(root.streamSize) +
                             " bytes is larger than its mini FAT allows (" + std::to_string(f_.miniFat_.size()) +
                             " mini sectors)",
                         f_.entryOffset(0)};
        // Its sectors are claimed as structure, so a stream in the FAT that reuses them is refused
        // by readStream and validate.
        FG_TRY(f_.miniStreamSectors_, claimChain(root.startingSectorLocation, kOwnerMiniStream,
                                                 f_.entryOffset(0) + kStartOffset, root.streamSize));
        std::uint64_t needed = unitsFor(root.streamSize, ss_);
        // A longer chain is accepted; only a chain with too few sectors fails.
        if (f_.miniStreamSectors_.size() < needed)
            return Error{"the mini stream of " + std::to_string(root.streamSize) + " bytes needs " +
                             std::to_string(needed) + " sectors, its chain has " +
                             std::to_string(f_.miniStreamSectors_.size()),
                         f_.entryOffset(0)};
        f_.miniSectorCount_ = static_cast<std::size_t>(miniSectors);
        return success();
    }

    Status claimMiniStreams() {
        // One owner per mini sector, so two small streams that share a mini sector are caught
        // here, at open.
        std::vector<std::uint32_t> owners(f_.miniSectorCount_, kUnowned);
        for (const DirectoryEntry& e : f_.entries_) {
            // Only reached streams of 1 to cutoff - 1 bytes live in the mini stream; empty streams
            // have no chain to check.
            if (!e.isStream() || !f_.reached(e) || e.streamSize == 0 ||
                e.streamSize >= f_.header_.miniStreamCutoffSize)
                continue;
            std::uint64_t length = 0;
            auto visit = [&](std::uint32_t slot, std::size_t at) -> Status {
                ++length;
                if (owners[slot] == e.id)
                    return Error{f_.ownerName(e.id) + ": chain cycles at mini sector " + std::to_string(slot), at};
                if (owners[slot] != kUnowned)
                    return Error{"mini sector " + std::to_string(slot) + " is reached from both " +
                                     f_.ownerName(owners[slot]) + " and " + f_.ownerName(e.id),
                                 at};
                owners[slot] = e.id;
                return success();
            };
            FG_CHECK(followChain(f_.miniFatTable(), e.startingSectorLocation, f_.entryOffset(e.id) + kStartOffset,
                                 f_.ownerName(e.id), visit));
            // A 100-byte stream needs 2 mini sectors; a chain longer than that is accepted.
            std::uint64_t needed = unitsFor(e.streamSize, kMiniSectorSize);
            if (length < needed)
                return Error{f_.ownerName(e.id) + " of " + std::to_string(e.streamSize) + " bytes needs " +
                                 std::to_string(needed) + " mini sectors, its chain has " + std::to_string(length),
                             f_.entryOffset(e.id)};
        }
        return success();
    }

    CompoundFile& f_;
    std::size_t ss_;
};

Result<CompoundFile> CompoundFile::open(Bytes file) {
    CompoundFile f;
    f.file_ = file;
    ByteReader reader(file);
    FG_TRY(f.header_, CompoundFileHeader::read(reader));
    std::size_t ss = f.header_.sectorSize();
    if (file.size() < ss) return Error{"the file is shorter than its header sector", file.size()};
    // Counts the sectors after the header sector, including a partial last one: a 1537-byte file
    // with 512-byte sectors has 3, and the third holds one byte.
    std::size_t sectors = unitsFor(file.size() - ss, ss);
    // Sector ids run from 0 to MAXREGSECT, so any sectors beyond that could not be named.
    if (sectors > std::size_t{MAXREGSECT} + 1) return Error{"the file has more sectors than ids can name", 0};
    f.sectorCount_ = static_cast<std::uint32_t>(sectors);
    Opener opener(f);
    FG_CHECK(opener.run());
    return f;
}

// Calls visit with each sector of a FAT stream and the bytes of it that the stream uses. A
// 5000-byte stream in 512-byte sectors gets 512 bytes from each of nine sectors and 392 from the
// tenth; any further sectors in the chain get none.
Status CompoundFile::followStreamSectors(const DirectoryEntry& e, const SectorVisit& visit) const {
    std::size_t ss = sectorSize();
    std::uint64_t count = 0;
    auto step = [&](std::uint32_t slot, std::size_t at) -> Status {
        std::uint64_t held = count++ * ss;
        std::size_t used = e.streamSize > held ? static_cast<std::size_t>(std::min<std::uint64_t>(ss, e.streamSize - held)) : 0;
        ByteReader file(file_);
        FG_CHECK(file.seek((slot + std::size_t{1}) * ss));
        // A sector outside the file is reported as cut off, pointing at the link that named it.
        auto bytes = file.bytes(used);
        if (!bytes.ok())
            return Error{ownerName(e.id) + ": sector " + std::to_string(slot) + " is cut off by the end of the file", at};
        return visit(slot, at, *bytes);
    };
    FG_CHECK(followChain(fatTable(), e.startingSectorLocation, entryOffset(e.id) + kStartOffset, ownerName(e.id), step));
    std::uint64_t needed = unitsFor(e.streamSize, ss);
    if (count < needed)
        return Error{ownerName(e.id) + " of " + std::to_string(e.streamSize) + " bytes needs " + std::to_string(needed) +
                         " sectors, its chain has " + std::to_string(count),
                     entryOffset(e.id)};
    return success();
}

// Seeds the owner map with open's structure claims, then walks every reached stream at or above
// the cutoff. Overlaps between two such streams, or with the structure, are found this way without
// copying the streams out.
Status CompoundFile::validate() const {
    std::vector<std::uint32_t> owners(sectorCount_, kUnowned);
    for (const auto& [sector, owner] : structureOwners_) owners[sector] = owner;
    for (const DirectoryEntry& e : entries_) {
        if (!e.isStream() || !reached(e) || e.streamSize < header_.miniStreamCutoffSize) continue;
        FG_CHECK(followStreamSectors(e, [&](std::uint32_t slot, std::size_t at, Bytes) -> Status {
            if (owners[slot] == e.id)
                return Error{ownerName(e.id) + ": chain cycles at sector " + std::to_string(slot), at};
            if (owners[slot] != kUnowned)
                return Error{"sector " + std::to_string(slot) + " is reached from both " + ownerName(owners[slot]) +
                                 " and " + ownerName(e.id),
                             at};
            owners[slot] = e.id;
            return success();
        }));
    }
    return success();
}

bool CompoundFile::reached(const DirectoryEntry& entry) const {
    // Entries outside the tree, and entry ids past the directory, are not reached.
    return entry.id < entries_.size() && parents_[entry.id] != NOSTREAM;
}

const DirectoryEntry* CompoundFile::parent(const DirectoryEntry& entry) const {
    if (!reached(entry) || parents_[entry.id] == kRootParent) return nullptr;
    return &entries_[parents_[entry.id]];
}

// Empty for entries outside the tree; reached streams have empty lists too.
std::vector<const DirectoryEntry*> CompoundFile::children(const DirectoryEntry& storage) const {
    std::vector<const DirectoryEntry*> out;
    if (!reached(storage)) return out;
    for (std::uint32_t id : children_[storage.id]) out.push_back(&entries_[id]);
    return out;
}

const DirectoryEntry* CompoundFile::findChild(const DirectoryEntry& storage, std::u16string_view name) const {
    for (const DirectoryEntry* e : children(storage))
        if (compareDirectoryNames(e->name, name) == 0) return e;
    return nullptr;
}

Result<ByteVector> CompoundFile::readStream(const DirectoryEntry& stream) const {
    // The stream is looked up by id, so the bytes come from this file's entry with that id.
    if (!reached(stream) || !entries_[stream.id].isStream())
        return Error{"'" + displayName(stream.name) + "' is not a stream of this file's tree", 0};
    const DirectoryEntry& e = entries_[stream.id];
    // An empty stream's starting sector means nothing.
    if (e.streamSize == 0) return ByteVector();
    std::size_t ss = sectorSize();
    // A stream cannot hold more than the file; checked before allocating.
    if (e.streamSize > std::uint64_t{sectorCount_} * ss)
        return Error{ownerName(e.id) + " of " + std::to_string(e.streamSize) + " bytes is larger than the file",
                     entryOffset(e.id)};
    ByteVector out;
    out.reserve(static_cast<std::size_t>(e.streamSize));

    // The chain is walked afresh on every call, with its own visited set; an overlap with another
    // large stream is found only by validate.
    if (e.streamSize >= header_.miniStreamCutoffSize) {
        // Checked here rather than in open(): a cycle, or a sector of the
        // file's structure, in this stream's chain.
        std::vector<bool> visited(sectorCount_);
        FG_CHECK(followStreamSectors(e, [&](std::uint32_t slot, std::size_t at, Bytes used) -> Status {
            if (auto owner = structureOwners_.find(slot); owner != structureOwners_.end())
                return Error{"sector " + std::to_string(slot) + " is reached from both " + ownerName(owner->second) +
                                 " and " + ownerName(e.id),
                             at};
            if (visited[slot]) return Error{ownerName(e.id) + ": chain cycles at sector " + std::to_string(slot), at};
            visited[slot] = true;
            out.insert(out.end(), used.begin(), used.end());
            return success();
        }));
        return out;
    }

    // Streams in the mini stream were checked by open().
    ByteReader file(file_);
    auto copy = [&](std::uint32_t slot, std::size_t) -> Status {
        // The last mini sector gives only the remaining bytes: a 100-byte stream takes 64 bytes,
        // then 36.
        std::size_t n = std::min<std::size_t>(kMiniSectorSize, static_cast<std::size_t>(e.streamSize) - out.size());
        // With 512-byte sectors, mini sector 10 is at byte 640 of the mini stream, which is 128
        // bytes into its second sector.
        std::size_t inMiniStream = slot * kMiniSectorSize;
        std::size_t index = inMiniStream / ss;
        if (index >= miniStreamSectors_.size()) return Error{"mini sector past the mini stream", 0};
        FG_CHECK(file.seek((miniStreamSectors_[index] + std::size_t{1}) * ss + inMiniStream % ss));
        FG_TRY(Bytes piece, file.bytes(n));
        out.insert(out.end(), piece.begin(), piece.end());
        return success();
    };
    FG_CHECK(followChain(miniFatTable(), e.startingSectorLocation, entryOffset(e.id) + kStartOffset, ownerName(e.id),
                         copy));
    // A chain that stops early leaves out shorter than the stream's size.
    if (out.size() != e.streamSize) return Error{ownerName(e.id) + " ends before its size", entryOffset(e.id)};
    return out;
}

}  // namespace fg::formats::cfb
