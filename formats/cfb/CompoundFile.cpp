#include "formats/cfb/CompoundFile.h"

#include <algorithm>

namespace fg::formats::cfb {
namespace {

// Who holds a sector, for the check that no sector serves two chains.
constexpr std::uint32_t kUnowned = 0xFFFFFFFF;
constexpr std::uint32_t kOwnerFat = 0xFFFFFFF0;
constexpr std::uint32_t kOwnerDifat = 0xFFFFFFF1;
constexpr std::uint32_t kOwnerDirectory = 0xFFFFFFF2;
constexpr std::uint32_t kOwnerMiniFat = 0xFFFFFFF3;
constexpr std::uint32_t kOwnerMiniStream = 0xFFFFFFF4;

// Offset of the starting sector location within a directory entry.
constexpr std::size_t kStartOffset = 116;

// parents_ value of the root entry, which the tree reaches but no storage holds.
constexpr std::uint32_t kRootParent = 0xFFFFFFFE;

std::string sectorIdName(std::uint32_t id) {
    switch (id) {
        case DIFSECT: return "DIFSECT";
        case FATSECT: return "FATSECT";
        case ENDOFCHAIN: return "ENDOFCHAIN";
        case FREESECT: return "FREESECT";
        default: return "reserved id " + std::to_string(id);
    }
}

std::uint64_t unitsFor(std::uint64_t bytes, std::uint64_t unit) { return bytes / unit + (bytes % unit != 0); }

// One allocation table (the FAT or the mini FAT) and where its entries live,
// for walking chains and locating errors.
struct Table {
    const std::vector<std::uint32_t>& next;
    const std::vector<std::uint32_t>& sectors;  // the sectors that hold the table
    std::size_t sectorSize;
    std::size_t slotCount;  // sectors of the file, or mini sectors of the mini stream
    const char* unit;

    std::size_t entryOffset(std::uint32_t slot) const {
        std::size_t perSector = sectorSize / 4;
        std::size_t index = slot / perSector;
        if (index >= sectors.size()) return 0;
        return (sectors[index] + std::size_t{1}) * sectorSize + slot % perSector * 4;
    }
};

// Calls visit(slot) for every slot of the chain that begins at start, in
// order. Bounded by the number of slots, so a chain that cycles ends in an
// error even when visit does not notice it.
template <typename Visit>
Status followChain(const Table& table, std::uint32_t start, std::size_t origin, const std::string& what,
                   Visit&& visit) {
    std::uint32_t slot = start;
    std::size_t linkOffset = origin;
    for (std::size_t steps = 0; slot != ENDOFCHAIN; ++steps) {
        if (slot > MAXREGSECT)
            return Error{what + ": chain reaches " + sectorIdName(slot) + " where a " + table.unit + " is expected",
                         linkOffset};
        if (slot >= table.slotCount)
            return Error{what + ": chain points at " + table.unit + " " + std::to_string(slot) + ", past the last (" +
                             std::to_string(table.slotCount) + " there are)",
                         linkOffset};
        if (steps >= table.slotCount)
            return Error{what + ": chain has more links than there are " + table.unit + "s (it cycles)", linkOffset};
        if (slot >= table.next.size())
            return Error{what + ": " + table.unit + " " + std::to_string(slot) + " has no allocation table entry",
                         linkOffset};
        FG_CHECK(visit(slot, linkOffset));
        linkOffset = table.entryOffset(slot);
        slot = table.next[slot];
    }
    return success();
}

}  // namespace

// Runs the checks of open() in order; each step relies on the ones before.
class CompoundFile::Validator {
public:
    explicit Validator(CompoundFile& file) : f_(file), ss_(file.header_.sectorSize()) {}

    Status run() {
        sectorOwner_.assign(f_.sectorCount_, kUnowned);
        FG_CHECK(readFat());
        FG_CHECK(readDirectory());
        FG_CHECK(walkTree());
        FG_CHECK(readMiniFat());
        FG_CHECK(readMiniStream());
        return claimStreams();
    }

private:
    Table fatTable() const { return {f_.fat_, fatSectors_, ss_, f_.sectorCount_, "sector"}; }
    Table miniFatTable() const { return {f_.miniFat_, miniFatSectors_, ss_, miniSectorCount_, "mini sector"}; }

    std::string ownerName(std::uint32_t owner) const {
        switch (owner) {
            case kOwnerFat: return "the FAT";
            case kOwnerDifat: return "the DIFAT";
            case kOwnerDirectory: return "the directory";
            case kOwnerMiniFat: return "the mini FAT";
            case kOwnerMiniStream: return "the mini stream";
            default: return "stream '" + displayName(f_.entries_[owner].name) + "'";
        }
    }

    // Marks a slot as held by owner: a slot held already means a cycle (same
    // owner) or two chains sharing it.
    Status claim(std::vector<std::uint32_t>& owners, std::uint32_t slot, std::uint32_t owner, const char* unit,
                 std::size_t offset) const {
        if (owners[slot] == owner)
            return Error{ownerName(owner) + ": chain cycles at " + unit + " " + std::to_string(slot), offset};
        if (owners[slot] != kUnowned)
            return Error{std::string(unit) + " " + std::to_string(slot) + " is reached from both " +
                             ownerName(owners[slot]) + " and " + ownerName(owner),
                         offset};
        owners[slot] = owner;
        return success();
    }

    // The file may end inside its last sector; whatever a chain holds must
    // still lie within the file.
    Status checkPresent(std::uint32_t slot, std::uint64_t bytes, std::uint32_t owner, std::size_t at) const {
        if ((slot + std::uint64_t{1}) * ss_ + bytes > f_.file_.size())
            return Error{ownerName(owner) + ": sector " + std::to_string(slot) + " is cut off by the end of the file",
                         at};
        return success();
    }

    // Claims a whole chain of the FAT for owner; returns its sectors. The
    // first `bytes` bytes of the chain must lie within the file.
    Result<std::vector<std::uint32_t>> claimChain(std::uint32_t start, std::uint32_t owner, std::size_t origin,
                                                  std::uint64_t bytes) {
        std::vector<std::uint32_t> chain;
        auto visit = [&](std::uint32_t slot, std::size_t at) -> Status {
            FG_CHECK(claim(sectorOwner_, slot, owner, "sector", at));
            std::uint64_t held = std::uint64_t{chain.size()} * ss_;
            FG_CHECK(checkPresent(slot, bytes > held ? std::min<std::uint64_t>(ss_, bytes - held) : 0, owner, at));
            chain.push_back(slot);
            return success();
        };
        FG_CHECK(followChain(fatTable(), start, origin, ownerName(owner), visit));
        return chain;
    }

    Status claimSingle(std::uint32_t id, std::uint32_t owner, std::size_t offset) {
        if (id > MAXREGSECT)
            return Error{ownerName(owner) + ": location is " + sectorIdName(id) + " where a sector is expected", offset};
        if (id >= f_.sectorCount_)
            return Error{ownerName(owner) + ": sector " + std::to_string(id) + " lies past the end of the file",
                         offset};
        return claim(sectorOwner_, id, owner, "sector", offset);
    }

    Result<ByteReader> sectorReader(std::uint32_t id) const {
        ByteReader file(f_.file_);
        FG_CHECK(file.seek((id + std::size_t{1}) * ss_));
        return file.sub(ss_);
    }

    Status readFat() {
        const CompoundFileHeader& h = f_.header_;
        std::uint32_t count = h.numberOfFatSectors;
        if (count > f_.sectorCount_)
            return Error{"header claims " + std::to_string(count) + " FAT sectors, the file has " +
                             std::to_string(f_.sectorCount_) + " sectors",
                         44};
        fatSectors_.reserve(count);
        for (std::size_t i = 0; i < kHeaderDifatEntries && fatSectors_.size() < count; ++i)
            fatSectors_.push_back(h.difat[i]);
        std::uint32_t next = h.firstDifatSectorLocation;
        std::size_t linkOffset = 68;
        for (std::uint32_t steps = 0; fatSectors_.size() < count; ++steps) {
            if (steps >= h.numberOfDifatSectors)
                return Error{"the DIFAT lists " + std::to_string(fatSectors_.size()) + " of the " +
                                 std::to_string(count) + " FAT sectors in its " +
                                 std::to_string(h.numberOfDifatSectors) + " sectors",
                             linkOffset};
            FG_CHECK(claimSingle(next, kOwnerDifat, linkOffset));
            FG_TRY(ByteReader sector, sectorReader(next));
            for (std::size_t i = 0; i + 1 < ss_ / 4 && fatSectors_.size() < count; ++i) {
                FG_TRY(std::uint32_t id, sector.u32());
                fatSectors_.push_back(id);
            }
            FG_CHECK(sector.seek(ss_ - 4));
            linkOffset = sector.absoluteOffset();
            FG_TRY(next, sector.u32());
        }
        f_.fat_.reserve(std::size_t{count} * (ss_ / 4));
        for (std::size_t i = 0; i < fatSectors_.size(); ++i) {
            std::size_t at = i < kHeaderDifatEntries ? 76 + i * 4 : 0;
            FG_CHECK(claimSingle(fatSectors_[i], kOwnerFat, at));
            FG_TRY(ByteReader sector, sectorReader(fatSectors_[i]));
            while (!sector.atEnd()) {
                FG_TRY(std::uint32_t entry, sector.u32());
                f_.fat_.push_back(entry);
            }
        }
        return success();
    }

    Status readDirectory() {
        FG_TRY(directorySectors_, claimChain(f_.header_.firstDirectorySectorLocation, kOwnerDirectory, 48, 0));
        if (directorySectors_.empty()) return Error{"the directory has no sectors", 48};
        f_.directorySectorCount_ = static_cast<std::uint32_t>(directorySectors_.size());
        std::size_t perSector = ss_ / kDirectoryEntrySize;
        f_.entries_.reserve(directorySectors_.size() * perSector);
        for (std::uint32_t sectorId : directorySectors_) {
            FG_TRY(ByteReader sector, sectorReader(sectorId));
            for (std::size_t i = 0; i < perSector; ++i) {
                auto id = static_cast<std::uint32_t>(f_.entries_.size());
                FG_TRY(DirectoryEntry entry, DirectoryEntry::read(sector, id, f_.header_.majorVersion));
                f_.entries_.push_back(std::move(entry));
            }
        }
        return success();
    }

    // Where a directory entry lies in the file, for messages.
    std::size_t entryOffset(std::uint32_t id) const {
        std::size_t perSector = ss_ / kDirectoryEntrySize;
        std::size_t index = id / perSector;
        if (index >= directorySectors_.size()) return 0;
        return (directorySectors_[index] + std::size_t{1}) * ss_ + id % perSector * kDirectoryEntrySize;
    }

    Status walkTree() {
        auto& entries = f_.entries_;
        if (entries[0].objectType != ObjectType::RootStorage)
            return Error{"directory entry 0 is not the root storage", entryOffset(0)};
        f_.parents_.assign(entries.size(), NOSTREAM);
        f_.parents_[0] = kRootParent;
        struct Link {
            std::uint32_t from;
            std::uint32_t to;
            std::uint32_t parent;
        };
        std::vector<Link> pending{{0, entries[0].childId, 0}};
        while (!pending.empty()) {
            Link link = pending.back();
            pending.pop_back();
            if (link.to == NOSTREAM) continue;
            if (link.to >= entries.size())
                return Error{"directory entry " + std::to_string(link.from) + " links to entry " +
                                 std::to_string(link.to) + ", past the last of " + std::to_string(entries.size()),
                             entryOffset(link.from)};
            DirectoryEntry& e = entries[link.to];
            if (f_.parents_[link.to] != NOSTREAM)
                return Error{"directory entry " + std::to_string(link.to) + " is reached twice in the tree",
                             entryOffset(link.from)};
            if (e.objectType != ObjectType::Stream && e.objectType != ObjectType::Storage)
                return Error{"the tree reaches directory entry " + std::to_string(link.to) +
                                 (e.objectType == ObjectType::RootStorage ? ", a second root" : ", a free entry"),
                             entryOffset(link.to)};
            f_.parents_[link.to] = link.parent;
            pending.push_back({link.to, e.leftSiblingId, link.parent});
            pending.push_back({link.to, e.rightSiblingId, link.parent});
            if (e.objectType == ObjectType::Storage) pending.push_back({link.to, e.childId, link.to});
        }
        return success();
    }

    Status readMiniFat() {
        const CompoundFileHeader& h = f_.header_;
        std::uint32_t start = h.firstMiniFatSectorLocation;
        if (h.numberOfMiniFatSectors == 0 && (start == ENDOFCHAIN || start == FREESECT)) return success();
        FG_TRY(miniFatSectors_, claimChain(start, kOwnerMiniFat, 60, 0));
        if (miniFatSectors_.size() != h.numberOfMiniFatSectors)
            return Error{"the mini FAT chain has " + std::to_string(miniFatSectors_.size()) +
                             " sectors, the header claims " + std::to_string(h.numberOfMiniFatSectors),
                         64};
        f_.miniFat_.reserve(miniFatSectors_.size() * (ss_ / 4));
        for (std::uint32_t id : miniFatSectors_) {
            FG_TRY(ByteReader sector, sectorReader(id));
            while (!sector.atEnd()) {
                FG_TRY(std::uint32_t entry, sector.u32());
                f_.miniFat_.push_back(entry);
            }
        }
        return success();
    }

    Status readMiniStream() {
        const DirectoryEntry& root = f_.entries_[0];
        if (root.streamSize == 0) return success();
        std::uint64_t miniSectors = unitsFor(root.streamSize, kMiniSectorSize);
        if (miniSectors > f_.miniFat_.size())
            return Error{"the mini stream of " + std::to_string(root.streamSize) +
                             " bytes is larger than its mini FAT allows (" + std::to_string(f_.miniFat_.size()) +
                             " mini sectors)",
                         entryOffset(0)};
        FG_TRY(f_.miniStreamSectors_,
               claimChain(root.startingSectorLocation, kOwnerMiniStream, entryOffset(0) + kStartOffset, root.streamSize));
        std::uint64_t needed = unitsFor(root.streamSize, ss_);
        if (f_.miniStreamSectors_.size() < needed)
            return Error{"the mini stream of " + std::to_string(root.streamSize) + " bytes needs " +
                             std::to_string(needed) + " sectors, its chain has " +
                             std::to_string(f_.miniStreamSectors_.size()),
                         entryOffset(0)};
        miniSectorCount_ = static_cast<std::size_t>(miniSectors);
        return success();
    }

    Status claimStreams() {
        std::vector<std::uint32_t> miniOwner(miniSectorCount_, kUnowned);
        for (const DirectoryEntry& e : f_.entries_) {
            if (!e.isStream() || f_.parents_[e.id] == NOSTREAM || e.streamSize == 0) continue;
            std::string what = ownerName(e.id);
            bool mini = e.streamSize < f_.header_.miniStreamCutoffSize;
            std::uint64_t needed = unitsFor(e.streamSize, mini ? kMiniSectorSize : ss_);
            std::uint64_t length = 0;
            auto visit = [&](std::uint32_t slot, std::size_t at) -> Status {
                if (mini) {
                    ++length;
                    return claim(miniOwner, slot, e.id, "mini sector", at);
                }
                std::uint64_t held = length++ * ss_;
                FG_CHECK(claim(sectorOwner_, slot, e.id, "sector", at));
                return checkPresent(slot, e.streamSize > held ? std::min<std::uint64_t>(ss_, e.streamSize - held) : 0,
                                    e.id, at);
            };
            std::size_t origin = entryOffset(e.id) + kStartOffset;
            FG_CHECK(followChain(mini ? miniFatTable() : fatTable(), e.startingSectorLocation, origin, what, visit));
            if (length < needed)
                return Error{what + " of " + std::to_string(e.streamSize) + " bytes needs " + std::to_string(needed) +
                                 (mini ? " mini sectors" : " sectors") + ", its chain has " + std::to_string(length),
                             entryOffset(e.id)};
        }
        return success();
    }

    CompoundFile& f_;
    std::size_t ss_;
    std::vector<std::uint32_t> sectorOwner_;
    std::vector<std::uint32_t> fatSectors_;
    std::vector<std::uint32_t> directorySectors_;
    std::vector<std::uint32_t> miniFatSectors_;
    std::size_t miniSectorCount_ = 0;
};

Result<CompoundFile> CompoundFile::open(Bytes file) {
    CompoundFile f;
    f.file_ = file;
    ByteReader reader(file);
    FG_TRY(f.header_, CompoundFileHeader::read(reader));
    std::size_t ss = f.header_.sectorSize();
    if (file.size() < ss) return Error{"the file is shorter than its header sector", file.size()};
    std::size_t sectors = unitsFor(file.size() - ss, ss);
    if (sectors > std::size_t{MAXREGSECT} + 1) return Error{"the file has more sectors than ids can name", 0};
    f.sectorCount_ = static_cast<std::uint32_t>(sectors);
    Validator validator(f);
    FG_CHECK(validator.run());
    return f;
}

bool CompoundFile::reached(const DirectoryEntry& entry) const {
    return entry.id < entries_.size() && parents_[entry.id] != NOSTREAM;
}

const DirectoryEntry* CompoundFile::parent(const DirectoryEntry& entry) const {
    if (!reached(entry) || parents_[entry.id] == kRootParent) return nullptr;
    return &entries_[parents_[entry.id]];
}

std::vector<const DirectoryEntry*> CompoundFile::children(const DirectoryEntry& storage) const {
    std::vector<const DirectoryEntry*> out;
    if (!reached(storage) || !storage.isStorage()) return out;
    for (const DirectoryEntry& e : entries_)
        if (e.id != 0 && parents_[e.id] == storage.id) out.push_back(&e);
    return out;
}

const DirectoryEntry* CompoundFile::findChild(const DirectoryEntry& storage, std::u16string_view name) const {
    for (const DirectoryEntry* e : children(storage))
        if (compareDirectoryNames(e->name, name) == 0) return e;
    return nullptr;
}

Result<ByteVector> CompoundFile::readStream(const DirectoryEntry& stream) const {
    if (!reached(stream) || !entries_[stream.id].isStream())
        return Error{"'" + displayName(stream.name) + "' is not a stream of this file's tree", 0};
    const DirectoryEntry& e = entries_[stream.id];
    // The size was checked against the chain in open(), so it fits in the file.
    ByteVector out(static_cast<std::size_t>(e.streamSize));
    std::size_t ss = sectorSize();
    std::size_t filled = 0;
    ByteReader file(file_);
    const std::vector<std::uint32_t> none;
    bool mini = e.streamSize < header_.miniStreamCutoffSize;
    auto copyFrom = [&](std::size_t offset, std::size_t unit) -> Status {
        std::size_t n = std::min(unit, out.size() - filled);
        FG_CHECK(file.seek(offset));
        FG_TRY(Bytes piece, file.bytes(n));
        std::copy(piece.begin(), piece.end(), out.begin() + static_cast<std::ptrdiff_t>(filled));
        filled += n;
        return success();
    };
    auto copySlot = [&](std::uint32_t slot, std::size_t) -> Status {
        if (filled == out.size()) return success();
        if (!mini) return copyFrom((slot + std::size_t{1}) * ss, ss);
        std::size_t inMiniStream = slot * kMiniSectorSize;
        std::size_t index = inMiniStream / ss;
        if (index >= miniStreamSectors_.size()) return Error{"mini sector past the mini stream", 0};
        return copyFrom((miniStreamSectors_[index] + std::size_t{1}) * ss + inMiniStream % ss, kMiniSectorSize);
    };
    std::size_t miniSectors = static_cast<std::size_t>(unitsFor(root().streamSize, kMiniSectorSize));
    Table table = mini ? Table{miniFat_, none, ss, miniSectors, "mini sector"} : Table{fat_, none, ss, sectorCount_, "sector"};
    FG_CHECK(followChain(table, e.startingSectorLocation, 0, displayName(e.name), copySlot));
    if (filled != out.size()) return Error{"stream '" + displayName(e.name) + "' ends before its size", 0};
    return out;
}

}  // namespace fg::formats::cfb
