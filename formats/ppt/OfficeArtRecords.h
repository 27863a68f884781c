#pragma once
// The drawing records a slide's shapes are stored in: the drawing group's
// shape-id bookkeeping, a drawing, its shapes and their properties.

#include "formats/ppt/AtomRecord.h"

#include <cstdint>
#include <vector>

namespace fg::formats::ppt {

// Shape identifiers are grouped in clusters of 1,024, one cluster a drawing:
// drawing d numbers its shapes d * 1024 + n.
inline constexpr std::uint32_t kShapeIdsPerDrawing = 1024;

struct OfficeArtIDCL {
    std::uint32_t dgid = 0;
    std::uint32_t cspidCur = 0;  // shape ids used in the cluster, plus one
    friend bool operator==(const OfficeArtIDCL&, const OfficeArtIDCL&) = default;
};

struct OfficeArtFDGGBlock {
    static constexpr RecordType kType = RecordType::OfficeArtFDGGBlock;
    static constexpr std::uint8_t kVersion = 0;

    std::uint32_t spidMax = 0;
    std::uint32_t cspSaved = 0;
    std::uint32_t cdgSaved = 0;
    std::vector<OfficeArtIDCL> clusters;  // stored count: clusters + 1

    std::size_t wireSize() const { return 16 + 8 * clusters.size(); }
    void write(ByteWriter& out) const;
    static Result<OfficeArtFDGGBlock> read(ByteReader& in);
    friend bool operator==(const OfficeArtFDGGBlock&, const OfficeArtFDGGBlock&) = default;
};

struct OfficeArtFDG {
    static constexpr RecordType kType = RecordType::OfficeArtFDG;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 8;

    std::uint32_t dgid = 0;     // instance
    std::uint32_t csp = 0;      // shapes in the drawing
    std::uint32_t spidCur = 0;  // the last shape id used

    std::uint16_t instance() const { return static_cast<std::uint16_t>(dgid); }
    void setInstance(std::uint16_t value) { dgid = value; }
    void write(ByteWriter& out) const { out.u32(csp).u32(spidCur); }
    static Result<OfficeArtFDG> read(ByteReader& in);
    friend bool operator==(const OfficeArtFDG&, const OfficeArtFDG&) = default;
};

// The group shape's coordinate rectangle.
struct OfficeArtFSPGR {
    static constexpr RecordType kType = RecordType::OfficeArtFSPGR;
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::size_t kWireSize = 16;

    std::int32_t xLeft = 0;
    std::int32_t yTop = 0;
    std::int32_t xRight = 0;
    std::int32_t yBottom = 0;

    void write(ByteWriter& out) const { out.i32(xLeft).i32(yTop).i32(xRight).i32(yBottom); }
    static Result<OfficeArtFSPGR> read(ByteReader& in);
    friend bool operator==(const OfficeArtFSPGR&, const OfficeArtFSPGR&) = default;
};

struct OfficeArtFSP {
    static constexpr RecordType kType = RecordType::OfficeArtFSP;
    static constexpr std::uint8_t kVersion = 2;
    static constexpr std::size_t kWireSize = 8;

    static constexpr std::uint32_t fGroup = 0x001;
    static constexpr std::uint32_t fPatriarch = 0x004;
    static constexpr std::uint32_t fOleShape = 0x010;
    static constexpr std::uint32_t fHaveAnchor = 0x200;
    static constexpr std::uint32_t fBackground = 0x400;
    static constexpr std::uint32_t fHaveSpt = 0x800;

    static constexpr std::uint16_t msosptNotPrimitive = 0;
    static constexpr std::uint16_t msosptRectangle = 1;
    static constexpr std::uint16_t msosptPictureFrame = 75;
    static constexpr std::uint16_t msosptTextBox = 202;

    std::uint16_t shapeType = msosptNotPrimitive;  // instance
    std::uint32_t spid = 0;
    std::uint32_t flags = 0;

    std::uint16_t instance() const { return shapeType; }
    void setInstance(std::uint16_t value) { shapeType = value; }
    void write(ByteWriter& out) const { out.u32(spid).u32(flags); }
    static Result<OfficeArtFSP> read(ByteReader& in);
    friend bool operator==(const OfficeArtFSP&, const OfficeArtFSP&) = default;
};

struct OfficeArtFOPTE {
    std::uint16_t opid = 0;
    std::uint32_t op = 0;
    friend bool operator==(const OfficeArtFOPTE&, const OfficeArtFOPTE&) = default;
};

// Properties used by this writer, as the drawing format numbers them; a
// property that names a picture of the store carries the blip bit 0x4000.
namespace opid {
inline constexpr std::uint16_t rotation = 0x0004;
inline constexpr std::uint16_t pictureContrast = 0x0108;
inline constexpr std::uint16_t pictureBrightness = 0x0109;
inline constexpr std::uint16_t pictureId = 0x010B;
inline constexpr std::uint16_t pib = 0x4104;
inline constexpr std::uint16_t fillType = 0x0180;
inline constexpr std::uint16_t fillColor = 0x0181;
inline constexpr std::uint16_t fillOpacity = 0x0182;
inline constexpr std::uint16_t fillBackColor = 0x0183;
inline constexpr std::uint16_t fillAngle = 0x018B;
inline constexpr std::uint16_t fillFocus = 0x018C;
inline constexpr std::uint16_t fillStyleBooleanProperties = 0x01BF;
inline constexpr std::uint16_t lineColor = 0x01C0;
inline constexpr std::uint16_t lineStyleBooleanProperties = 0x01FF;
inline constexpr std::uint16_t shadowStyleBooleanProperties = 0x023F;
}  // namespace opid

// Values of the properties: each boolean group sets a bit and the bit that
// says it is set.
namespace opvalue {
inline constexpr std::uint32_t filled = 0x00100010;
inline constexpr std::uint32_t unfilledHitTested = 0x00110001;
inline constexpr std::uint32_t unfilled = 0x00100000;
inline constexpr std::uint32_t lineOn = 0x00080008;
inline constexpr std::uint32_t lineOff = 0x00080000;
inline constexpr std::uint32_t shadowOff = 0x00020000;
inline constexpr std::uint32_t fillSolid = 0;
inline constexpr std::uint32_t fillLinearGradient = 4;
// A colour given as red, green, blue.
constexpr std::uint32_t rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue) << 16;
}
// A colour taken from entry n of the slide's colour scheme.
constexpr std::uint32_t schemeColor(std::uint8_t n) { return 0x08000000u | n; }
}  // namespace opvalue

// Simple properties only, in ascending id order (the writer sorts them).
struct OfficeArtFOPT {
    static constexpr RecordType kType = RecordType::OfficeArtFOPT;
    static constexpr std::uint8_t kVersion = 3;
    static constexpr std::size_t kEntrySize = 6;

    std::vector<OfficeArtFOPTE> fopt;

    // Sorted by id.
    static OfficeArtFOPT of(std::vector<OfficeArtFOPTE> properties);
    // The value of a property, if present.
    const OfficeArtFOPTE* find(std::uint16_t id) const;

    std::uint16_t instance() const { return static_cast<std::uint16_t>(fopt.size()); }
    std::size_t wireSize() const { return fopt.size() * kEntrySize; }
    void write(ByteWriter& out) const;
    static Result<OfficeArtFOPT> read(ByteReader& in);
    friend bool operator==(const OfficeArtFOPT&, const OfficeArtFOPT&) = default;
};

// The shape's rectangle on the slide in master units.
struct ClientAnchor {
    static constexpr RecordType kType = RecordType::OfficeArtClientAnchor;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 8;

    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;

    void write(ByteWriter& out) const { out.i16(top).i16(left).i16(right).i16(bottom); }
    static Result<ClientAnchor> read(ByteReader& in);
    friend bool operator==(const ClientAnchor&, const ClientAnchor&) = default;
};

}  // namespace fg::formats::ppt
