/*
 * Draws a plain text with its own colour, pixel size, weight, underline, alignment, margins and
 * wrapping, and reports the rectangle it actually inks. Each setter returns early on an unchanged
 * value and otherwise drops the cached ink and repaints; a resize drops it too. inkRect draws with
 * the same font, area and flags as paintEvent on a transparent canvas, so the ink found matches
 * the screen.
 */
#include "ui/widgets/Text.h"

#include "ui/widgets/InkBounds.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/TextLines.h"

#include <QImage>
#include <QPainter>

namespace tenvik {

namespace {

// Turns logical dots per inch into the dots per metre QImage stores, so the canvas resolves fonts
// as the widget does.
constexpr qreal InchesPerMeter = 39.3700787;

Qt::Alignment horizontalFlag(Text::Align align)
{
    switch (align) {
    case Text::Align::Leading:
        return Qt::AlignLeading;
    case Text::Align::Trailing:
        return Qt::AlignTrailing;
    case Text::Align::Center:
        break;
    }
    return Qt::AlignHCenter;
}

Qt::Alignment verticalFlag(Text::Align align)
{
    switch (align) {
    case Text::Align::Leading:
        return Qt::AlignTop;
    case Text::Align::Trailing:
        return Qt::AlignBottom;
    case Text::Align::Center:
        break;
    }
    return Qt::AlignVCenter;
}

} // namespace

Text::Text(QWidget* parent) : QWidget(parent)
{
}

void Text::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(displayLines(text));
    m_ink.reset();
    update();
}

void Text::setColor(TAlphaColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_ink.reset();
    update();
}

void Text::setFontSize(float pixels)
{
    // Compared bit for bit so that a NaN stored once does not repaint on every pass.
    if (pixels == m_fontSize || (pixels != pixels && m_fontSize != m_fontSize))
        return;
    m_fontSize = pixels;
    m_ink.reset();
    update();
}

void Text::setBold(bool on)
{
    if (on == m_bold)
        return;
    m_bold = on;
    m_ink.reset();
    update();
}

void Text::setUnderline(bool on)
{
    if (on == m_underline)
        return;
    m_underline = on;
    m_ink.reset();
    update();
}

void Text::setAlign(Align horizontal, Align vertical)
{
    if (horizontal == m_hAlign && vertical == m_vAlign)
        return;
    m_hAlign = horizontal;
    m_vAlign = vertical;
    m_ink.reset();
    update();
}

void Text::setMargins(const QMarginsF& margins)
{
    if (margins == m_margins)
        return;
    m_margins = margins;
    m_ink.reset();
    update();
}

void Text::setWordWrap(bool on)
{
    if (on == m_wordWrap)
        return;
    m_wordWrap = on;
    m_ink.reset();
    update();
}

QFont Text::drawnFont() const
{
    QFont f = font();
    // Zero, negative or NaN sizes go through too, giving a one-pixel font rather than the widget's
    // own size.
    setFontPixelSizeF(f, m_fontSize, *this);
    f.setBold(m_bold);
    f.setUnderline(m_underline);
    return f;
}

QRectF Text::textArea() const
{
    // Negative margins widen the area beyond the widget; what falls outside is clipped.
    return QRectF(rect()) - m_margins;
}

int Text::textFlags() const
{
    int flags = horizontalFlag(m_hAlign) | verticalFlag(m_vAlign);
    if (m_wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

QRect Text::inkRect() const
{
    if (m_ink)
        return *m_ink;
    // The empty result is cached before the early return, so an empty text or zero-sized widget is
    // not measured again until invalidated.
    m_ink = QRect();
    if (m_text.isEmpty() || width() <= 0 || height() <= 0)
        return *m_ink;
    // Drawn as the screen draws it, at the widget's device pixel ratio, and rounded out to
    // whole logical pixels.
    const qreal ratio = devicePixelRatioF();
    // A 100x40 widget at ratio 1.5 gets a 150x60 canvas.
    QImage canvas((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.setDotsPerMeterX(qRound(logicalDpiX() * InchesPerMeter));
    canvas.setDotsPerMeterY(qRound(logicalDpiY() * InchesPerMeter));
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(drawnFont());
        painter.setPen(Qt::black);
        painter.drawText(textArea(), textFlags(), displayLines(m_text));
    }
    if (const QRect device = inkBounds(canvas); !device.isEmpty()) {
        const QRectF exact(device);
        // At ratio 2, ink over device pixels 3 to 10 becomes logical 1.5 to 5.5, aligned out to
        // pixels 1 through 5.
        m_ink = QRectF(exact.topLeft() / ratio, exact.bottomRight() / ratio).toAlignedRect();
    }
    return *m_ink;
}

void Text::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only invalidated here; the ink is measured again on the next inkRect call.
    m_ink.reset();
}

void Text::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(drawnFont());
    painter.setPen(QColor::fromRgba(m_color));
    painter.drawText(textArea(), textFlags(), displayLines(m_text));
}

} // namespace tenvik
