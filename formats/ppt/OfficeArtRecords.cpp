/*
 * Reads and writes the bodies of the drawing records. Bodies that can't be parsed are rejected
 * with a failure from the reader. The property table accepts only whole six-byte entries.
 */
#include "formats/ppt/OfficeArtRecords.h"

#include <algorithm>

namespace fg::formats::ppt {

void OfficeArtFDGGBlock::write(ByteWriter& out) const {
    // The stored cluster count is one more than the vector holds, so two clusters go out as 3.
    out.u32(spidMax).u32(static_cast<std::uint32_t>(clusters.size() + 1)).u32(cspSaved).u32(cdgSaved);
    for (const OfficeArtIDCL& cluster : clusters) out.u32(cluster.dgid).u32(cluster.cspidCur);
}

Result<OfficeArtFDGGBlock> OfficeArtFDGGBlock::read(ByteReader& in) {
    OfficeArtFDGGBlock a;
    FG_TRY(a.spidMax, in.u32());
    FG_TRY(std::uint32_t cidcl, in.u32());
    FG_TRY(a.cspSaved, in.u32());
    FG_TRY(a.cdgSaved, in.u32());
    // The zero test comes first because cidcl - 1 would wrap to a huge unsigned value; with cidcl
    // 3 exactly 16 bytes must remain.
    if (cidcl == 0 || in.remaining() != 8 * static_cast<std::size_t>(cidcl - 1))
        return in.fail("cluster count does not match the block");
    // Starts at 1 to match the plus-one count, reading cidcl - 1 clusters.
    for (std::uint32_t i = 1; i < cidcl; ++i) {
        OfficeArtIDCL cluster;
        FG_TRY(cluster.dgid, in.u32());
        FG_TRY(cluster.cspidCur, in.u32());
        a.clusters.push_back(cluster);
    }
    return a;
}

// Only the body is parsed here; dgid comes from the record header's instance through setInstance.
Result<OfficeArtFDG> OfficeArtFDG::read(ByteReader& in) {
    OfficeArtFDG a;
    FG_TRY(a.csp, in.u32());
    FG_TRY(a.spidCur, in.u32());
    return a;
}

Result<OfficeArtFSPGR> OfficeArtFSPGR::read(ByteReader& in) {
    OfficeArtFSPGR a;
    FG_TRY(a.xLeft, in.i32());
    FG_TRY(a.yTop, in.i32());
    FG_TRY(a.xRight, in.i32());
    FG_TRY(a.yBottom, in.i32());
    return a;
}

// shapeType also comes from the header instance rather than the body.
Result<OfficeArtFSP> OfficeArtFSP::read(ByteReader& in) {
    OfficeArtFSP a;
    FG_TRY(a.spid, in.u32());
    FG_TRY(a.flags, in.u32());
    return a;
}

// Sorting by opid gives the ascending order the table needs; std::sort is not stable, so entries
// with equal ids end up in no set order.
OfficeArtFOPT OfficeArtFOPT::of(std::vector<OfficeArtFOPTE> properties) {
    std::sort(properties.begin(), properties.end(),
              [](const OfficeArtFOPTE& a, const OfficeArtFOPTE& b) { return a.opid < b.opid; });
    OfficeArtFOPT table;
    table.fopt = std::move(properties);
    return table;
}

// A linear scan that returns a pointer into fopt; the pointer is valid only until fopt changes.
const OfficeArtFOPTE* OfficeArtFOPT::find(std::uint16_t id) const {
    for (const OfficeArtFOPTE& entry : fopt)
        if (entry.opid == id) return &entry;
    return nullptr;
}

void OfficeArtFOPT::write(ByteWriter& out) const {
    for (const OfficeArtFOPTE& property : fopt) out.u16(property.opid).u32(property.op);
}

// Read keeps the entries in stored order without sorting, so a table read back compares equal only
// if it was stored sorted.
Result<OfficeArtFOPT> OfficeArtFOPT::read(ByteReader& in) {
    // Simple properties only: the body is a whole number of entries.
    if (in.remaining() % kEntrySize != 0) return in.fail("property table with complex data");
    OfficeArtFOPT a;
    while (!in.atEnd()) {
        OfficeArtFOPTE entry;
        FG_TRY(entry.opid, in.u16());
        FG_TRY(entry.op, in.u32());
        a.fopt.push_back(entry);
    }
    return a;
}

Result<ClientAnchor> ClientAnchor::read(ByteReader& in) {
    ClientAnchor a;
    FG_TRY(a.top, in.i16());
    FG_TRY(a.left, in.i16());
    FG_TRY(a.right, in.i16());
    FG_TRY(a.bottom, in.i16());
    return a;
}

}  // namespace fg::formats::ppt
