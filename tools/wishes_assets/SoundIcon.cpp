#include "tools/wishes_assets/SoundIcon.h"

#include "tools/wishes_assets/IndexedPng.h"
#include "tools/wishes_assets/Palette.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <stdexcept>

namespace fg::tools {

namespace {

constexpr int side = 32;

// The Windows 16-colour palette; aqua stands in the see-through entry 0,
// as the icon sits on an aqua box on the slides.
const std::vector<std::uint32_t> windowsColours = {
    0x00FFFF, 0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080,
    0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0xFFFFFF};

QImage drawIcon() {
    QImage picture(side, side, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    // The magnet box and the cone of the loudspeaker.
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(2, 11, 6, 10);
    QPolygonF cone;
    cone << QPointF(8, 11) << QPointF(16, 4) << QPointF(16, 28) << QPointF(8, 21);
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawPolygon(cone);
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 1));
    p.drawLine(9, 12, 15, 6);
    // Two red quavers joined by a beam.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0, 0));
    p.drawEllipse(QRect(18, 21, 5, 4));
    p.drawEllipse(QRect(25, 18, 5, 4));
    p.drawRect(22, 8, 1, 15);
    p.drawRect(29, 5, 1, 15);
    QPolygonF beam;
    beam << QPointF(22, 8) << QPointF(30, 5) << QPointF(30, 8) << QPointF(22, 11);
    p.drawPolygon(beam);
    p.setBrush(QColor(0x80, 0, 0));
    p.drawRect(19, 22, 1, 1);
    p.drawRect(26, 19, 1, 1);
    return picture;
}

}  // namespace

formats::ByteVector soundIconPng() {
    Palette palette(windowsColours.front());
    IndexedPicture icon;
    icon.width = side;
    icon.height = side;
    icon.indices = palette.indicesOf(drawIcon(), windowsColours.size());
    // Put each drawn colour at its place in the Windows palette.
    std::vector<std::uint8_t> place(palette.colours().size(), 0);
    for (std::size_t i = 1; i < palette.colours().size(); ++i) {
        auto at = std::find(windowsColours.begin(), windowsColours.end(), palette.colours()[i]);
        if (at == windowsColours.end()) throw std::logic_error("sound icon drawn in a colour outside the 16");
        place[i] = static_cast<std::uint8_t>(at - windowsColours.begin());
    }
    for (std::uint8_t& index : icon.indices) index = place[index];
    icon.colours = windowsColours;
    icon.transparentIndex = 0;
    return encodeIndexedPng(icon, 4);
}

}  // namespace fg::tools
