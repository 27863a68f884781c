/*
 * Implements the metafile canvas on a QPainter so that the output matches the window system pixel
 * for pixel. Coordinates are rounded half up to device pixels, rectangles are built from filled
 * bands rather than stroked, and text is placed from its alignment flags and optional
 * per-character advances. Every call except the outline-less rectangle saves and restores the
 * painter around its changes, so the pen, brush, clip, font and composition mode of one record do
 * not carry into the next. The painter is held by reference and must outlive the canvas.
 */
#include "platform/qt/picture/QPainterCanvas.h"

#include "formats/wmf/WmfConstants.h"
#include "platform/qt/picture/QtImage.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace fg::platform::qt {
namespace {

using namespace formats::wmf;

// Device edges round half up, as the window system rounds mapped coordinates.
int edge(double value) {
    // floor(value + 0.5): 2.5 gives 3, 2.49 gives 2, and -2.5 gives -2.
    return static_cast<int>(std::floor(value + 0.5));
}

QColor colour(std::uint32_t colorRef) {
    // Red is in the low byte, then green, then blue, and the top byte is ignored: 0x00FF8040 gives
    // red 0x40, green 0x80, blue 0xFF.
    return QColor(static_cast<int>(colorRef & 0xFF), static_cast<int>(colorRef >> 8 & 0xFF),
                  static_cast<int>(colorRef >> 16 & 0xFF));
}

// A rectangle of whole pixels from left/top (inside) to right/bottom (outside).
QRect pixels(int left, int top, int right, int bottom) {
    // QRect's bottom-right corner is inclusive, so one is taken off the exclusive edges:
    // pixels(0,0,10,5) covers 10 by 5 pixels, and right equal to left gives an empty rectangle.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QFont qtFont(const Font& wanted) {
    QFont font(QString::fromStdString(wanted.faceName));
    // A weight of 0 means the normal 400; any other weight is clamped to 100..900 and passed on as
    // a QFont::Weight value.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(wanted.weight == 0 ? 400 : wanted.weight, 100, 900)));
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStrikeOut(wanted.strikeOut);
    font.setStyleStrategy(QFont::NoAntialias);
    constexpr double kDefaultEm = 13;
    double em = kDefaultEm;
    // A negative height is the em size itself, in pixels.
    if (wanted.height < 0) {
        em = -wanted.height;
    } else if (wanted.height > 0) {
        // A positive height is the cell (ascent and descent); find the em
        // that gives it.
        font.setPixelSize(100);
        // The cell grows in proportion to the pixel size, so it is measured once at 100 pixels and
        // scaled. If ascent plus descent come to 120 at 100 pixels, a wanted height of 24 gives an
        // em of 24 * 100 / 120 = 20.
        const QFontMetricsF probe(font);
        const double cell = probe.ascent() + probe.descent();
        em = cell > 0 ? wanted.height * 100 / cell : wanted.height;
    }
    // Rounded half up and never less than one pixel; a height of 0 keeps the 13-pixel default.
    font.setPixelSize(std::max(1, edge(em)));
    return font;
}

}  // namespace

// Every pixel is set by filling rectangles with integer edges, never by Qt's stroking, so the
// result does not depend on how Qt rasterises pen edges.
void QPainterCanvas::rectangle(const DeviceRect& bounds, const Pen& pen, const Brush& brush) {
    int left = edge(bounds.left), top = edge(bounds.top), right = edge(bounds.right), bottom = edge(bounds.bottom);
    const bool fills = brush.style != BS_NULL;
    if (pen.style == PS_NULL) {
        // Without an outline the fill stops one pixel short on the right
        // and at the bottom.
        if (fills) painter_.fillRect(pixels(left, top, right - 1, bottom - 1), colour(brush.colorRef));
        return;
    }
    // The pen width is rounded and made at least one pixel, so a zero-width pen still draws
    // one-pixel edges.
    const int width = std::max(1, edge(pen.width));
    if (pen.style != PS_INSIDEFRAME && width > 1) {
        // A wide pen is centred on the outline through the outer pixels.
        const int outward = (width - 1) / 2;
        left -= outward;
        top -= outward;
        right += width - 1 - outward;
        bottom += width - 1 - outward;
    }
    // A box left with no width or no height after rounding and widening draws nothing.
    if (right <= left || bottom <= top) return;
    // There is an inside only when each side is more than twice the pen width. For width 1, a 2 x
    // 2 box fails the test (2 > 2 is false) and is filled solid in the pen colour.
    const bool hasInside = right - left > 2 * width && bottom - top > 2 * width;
    if (!hasInside) {
        painter_.fillRect(pixels(left, top, right, bottom), colour(pen.colorRef));
        return;
    }
    // The outline as four bands, so that a null brush leaves the inside as it was.
    const QColor edges = colour(pen.colorRef);
    // The top and bottom bands span the full width and the side bands cover only the rows between
    // them, so no pixel is filled twice.
    painter_.fillRect(pixels(left, top, right, top + width), edges);
    painter_.fillRect(pixels(left, bottom - width, right, bottom), edges);
    painter_.fillRect(pixels(left, top + width, left + width, bottom - width), edges);
    painter_.fillRect(pixels(right - width, top + width, right, bottom - width), edges);
    if (fills)
        painter_.fillRect(pixels(left + width, top + width, right - width, bottom - width), colour(brush.colorRef));
}

// Corners go to Qt unrounded. The fill uses the even-odd rule and the stroke uses square caps and
// mitred joins, with antialiasing off.
void QPainterCanvas::polygon(std::span<const DevicePoint> corners, const Pen& pen, const Brush& brush) {
    QPolygonF outline;
    for (const DevicePoint& corner : corners) outline << QPointF(corner.x, corner.y);
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    if (pen.style == PS_NULL)
        painter_.setPen(Qt::NoPen);
    else
        painter_.setPen(QPen(colour(pen.colorRef), std::max(1, edge(pen.width)), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter_.setBrush(brush.style == BS_NULL ? QBrush(Qt::NoBrush) : QBrush(colour(brush.colorRef)));
    painter_.drawPolygon(outline, Qt::OddEvenFill);
    painter_.restore();
}

// Returns the width the text takes up. This is the sum of the advances when there is one per
// character, and otherwise Qt's measure of the whole string.
double QPainterCanvas::text(DevicePoint reference, std::u16string_view text, const TextStyle& style,
                            std::span<const double> advances, const DeviceRect* clip) {
    const QFont font = qtFont(style.font);
    const QFontMetricsF metrics(font);
    const QString string = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    // Advances are used only when their count equals the character count; any mismatch, or empty
    // text, falls back to the font's own spacing.
    const bool spaced = advances.size() == text.size() && !text.empty();
    double width = 0;
    if (spaced)
        for (double a : advances) width += a;
    else
        width = metrics.horizontalAdvance(string);

    double x = reference.x;
    // Centre and right alignment move the start left by half or all of the width. Left alignment,
    // and any other value, starts at the reference point.
    switch (style.align & kHorizontalAlignMask) {
    case TA_CENTER: x -= width / 2; break;
    case TA_RIGHT: x -= width; break;
    default: break;
    }
    double baseline = reference.y;
    switch (style.align & kVerticalAlignMask) {
    case TA_BASELINE: break;
    case TA_BOTTOM: baseline -= metrics.descent(); break;
    // Top alignment, the default branch, moves the baseline down by the ascent so that the top of
    // the text sits at the reference point.
    default: baseline += metrics.ascent(); break;
    }

    painter_.save();
    // The clip is intersected with any clip the painter already has, and the restore below ends
    // it.
    if (clip)
        painter_.setClipRect(pixels(edge(clip->left), edge(clip->top), edge(clip->right), edge(clip->bottom)),
                             Qt::IntersectClip);
    // An opaque background fills the text's cell, from the ascent above the baseline to the
    // descent below it, before the glyphs are drawn on top.
    if (style.opaque)
        painter_.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                          colour(style.backgroundColorRef));
    painter_.setFont(font);
    painter_.setPen(colour(style.colorRef));
    if (spaced) {
        double at = x;
        // Each character is drawn on its own at its running position, so the font's kerning
        // between characters does not apply.
        for (std::size_t i = 0; i < text.size(); ++i) {
            painter_.drawText(QPointF(at, baseline), QString(QChar(text[i])));
            at += advances[i];
        }
    } else {
        painter_.drawText(QPointF(x, baseline), string);
    }
    painter_.restore();
    return width;
}

void QPainterCanvas::bitmap(const DeviceRect& destination, const formats::Image& source, const SourceArea& area,
                            std::uint32_t rasterOperation) {
    QPainter::CompositionMode mode;
    // Copy replaces the destination; AND and XOR combine the source with what is already drawn.
    switch (rasterOperation) {
    case SRCCOPY: mode = QPainter::CompositionMode_Source; break;
    case SRCAND: mode = QPainter::RasterOp_SourceAndDestination; break;
    case SRCINVERT: mode = QPainter::RasterOp_SourceXorDestination; break;
    default: return;  // no picture of ours uses another operation
    }
    const QRect target = pixels(edge(destination.left), edge(destination.top), edge(destination.right),
                                edge(destination.bottom));
    // A destination that rounds to no pixels is skipped before the painter is touched.
    if (target.isEmpty()) return;
    painter_.save();
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_.setCompositionMode(mode);
    // The source area is stretched to the target without smoothing, so each source pixel becomes a
    // block of whole pixels.
    painter_.drawImage(target, toQImage(source), QRect(area.x, area.y, area.width, area.height));
    painter_.restore();
}

}  // namespace fg::platform::qt
