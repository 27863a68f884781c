#include "formats/ppt/OfficeArtRecords.h"

#include "formats/core/ByteWriter.h"

#include <algorithm>

namespace fg::formats::ppt {
namespace {

constexpr std::size_t kFDGLength = 8;
constexpr std::size_t kFSPGRLength = 16;
constexpr std::size_t kFSPLength = 8;
constexpr std::size_t kFOPTELength = 6;
constexpr std::size_t kClientAnchorLength = 8;
constexpr std::uint8_t kFSPGRVersion = 1;
constexpr std::uint8_t kFSPVersion = 2;
constexpr std::uint8_t kFOPTVersion = 3;

}  // namespace

Record OfficeArtFDGGBlock::record() const {
    ByteWriter out;
    // cidcl counts the clusters plus one.
    out.u32(spidMax).u32(static_cast<std::uint32_t>(clusters.size() + 1)).u32(cspSaved).u32(cdgSaved);
    for (const OfficeArtIDCL& cluster : clusters) out.u32(cluster.dgid).u32(cluster.cspidCur);
    return Record::atom(RecordType::OfficeArtFDGGBlock, std::move(out).finish());
}

Record OfficeArtFDG::record() const {
    ByteWriter out(kFDGLength);
    out.u32(csp).u32(spidCur);
    return Record::atom(RecordType::OfficeArtFDG, std::move(out).finish(), static_cast<std::uint16_t>(dgid));
}

Record officeArtFSPGR() {
    ByteWriter out(kFSPGRLength);
    out.i32(0).i32(0).i32(0).i32(0);  // xLeft, yTop, xRight, yBottom
    return Record::atom(RecordType::OfficeArtFSPGR, std::move(out).finish(), 0, kFSPGRVersion);
}

Record OfficeArtFSP::record() const {
    ByteWriter out(kFSPLength);
    out.u32(spid).u32(flags);
    return Record::atom(RecordType::OfficeArtFSP, std::move(out).finish(), shapeType, kFSPVersion);
}

Record officeArtFOPT(std::vector<OfficeArtFOPTE> properties) {
    std::sort(properties.begin(), properties.end(),
              [](const OfficeArtFOPTE& a, const OfficeArtFOPTE& b) { return a.opid < b.opid; });
    ByteWriter out(properties.size() * kFOPTELength);
    for (const OfficeArtFOPTE& property : properties) out.u16(property.opid).u32(property.op);
    return Record::atom(RecordType::OfficeArtFOPT, std::move(out).finish(),
                        static_cast<std::uint16_t>(properties.size()), kFOPTVersion);
}

Record ClientAnchor::record() const {
    ByteWriter out(kClientAnchorLength);
    out.i16(top).i16(left).i16(right).i16(bottom);
    return Record::atom(RecordType::OfficeArtClientAnchor, std::move(out).finish());
}

}  // namespace fg::formats::ppt
