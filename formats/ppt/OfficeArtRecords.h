#pragma once
// The drawing records a slide's shapes are stored in: the drawing group's
// shape-id bookkeeping, a drawing, its shapes and their properties.

#include "formats/ppt/Record.h"

#include <cstdint>
#include <vector>

namespace fg::formats::ppt {

// Shape identifiers are grouped in clusters of 1,024, one cluster a drawing:
// drawing d numbers its shapes d * 1024 + n.
inline constexpr std::uint32_t kShapeIdsPerDrawing = 1024;

struct OfficeArtIDCL {
    std::uint32_t dgid = 0;
    std::uint32_t cspidCur = 0;  // shape ids used in the cluster, plus one
};

struct OfficeArtFDGGBlock {
    std::uint32_t spidMax = 0;
    std::uint32_t cspSaved = 0;
    std::uint32_t cdgSaved = 0;
    std::vector<OfficeArtIDCL> clusters;

    Record record() const;
};

struct OfficeArtFDG {
    std::uint32_t dgid = 0;
    std::uint32_t csp = 0;      // shapes in the drawing
    std::uint32_t spidCur = 0;  // the last shape id used

    Record record() const;
};

// The group shape's coordinate rectangle.
Record officeArtFSPGR();

struct OfficeArtFSP {
    static constexpr std::uint32_t fGroup = 0x001;
    static constexpr std::uint32_t fPatriarch = 0x004;
    static constexpr std::uint32_t fHaveAnchor = 0x200;
    static constexpr std::uint32_t fBackground = 0x400;
    static constexpr std::uint32_t fHaveSpt = 0x800;

    static constexpr std::uint16_t msosptNotPrimitive = 0;
    static constexpr std::uint16_t msosptRectangle = 1;
    static constexpr std::uint16_t msosptTextBox = 202;

    std::uint16_t shapeType = msosptNotPrimitive;  // instance
    std::uint32_t spid = 0;
    std::uint32_t flags = 0;

    Record record() const;
};

struct OfficeArtFOPTE {
    std::uint16_t opid = 0;
    std::uint32_t op = 0;
};

// Properties used by this writer, as the drawing format numbers them.
namespace opid {
inline constexpr std::uint16_t fillColor = 0x0181;
inline constexpr std::uint16_t fillBackColor = 0x0183;
inline constexpr std::uint16_t fillStyleBooleanProperties = 0x01BF;
inline constexpr std::uint16_t lineColor = 0x01C0;
inline constexpr std::uint16_t lineStyleBooleanProperties = 0x01FF;
inline constexpr std::uint16_t shadowStyleBooleanProperties = 0x023F;
}  // namespace opid

// Values of the boolean property groups: each sets a bit and the bit that
// says it is set.
namespace opvalue {
inline constexpr std::uint32_t filled = 0x00100010;
inline constexpr std::uint32_t unfilled = 0x00100000;
inline constexpr std::uint32_t lineOn = 0x00080008;
inline constexpr std::uint32_t lineOff = 0x00080000;
inline constexpr std::uint32_t shadowOff = 0x00020000;
// A colour taken from entry n of the slide's colour scheme.
constexpr std::uint32_t schemeColor(std::uint8_t n) { return 0x08000000u | n; }
}  // namespace opvalue

// Simple properties only, written in ascending id order.
Record officeArtFOPT(std::vector<OfficeArtFOPTE> properties);

// The shape's rectangle on the slide in master units.
struct ClientAnchor {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;

    Record record() const;
};

}  // namespace fg::formats::ppt
