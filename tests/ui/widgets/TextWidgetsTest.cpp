/*
 * Tests the Text and Label widgets. Each setter must repaint when its value changes and not again
 * for the same value. Text must land where alignment and margins put it. A carriage return must
 * break a line while the stored text keeps it and the accessible name shows a newline, and font
 * sizes of zero or below must be kept. Where the text was drawn is judged by grabbing the widget
 * and boxing its dark pixels; repaints are counted by a paint counter attached to the widget
 * before it is shown.
 */
#include "PaintCounter.h"
#include "QtWarningRecorder.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Text.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tenvik {
namespace {

using namespace Qt::StringLiterals;

struct SetterCase {
    const char* name;
    std::function<void(Text&)> set;
};

TEST(TextTest, RepaintsOnlyWhenAValueChanges)
{
    const std::vector<SetterCase> cases = {
        {"text", [](Text& t) { t.setText(u"17"_s); }},
        {"color", [](Text& t) { t.setColor(0xFFFF0000); }},
        {"font size", [](Text& t) { t.setFontSize(13.965f); }},
        {"font size of zero", [](Text& t) { t.setFontSize(0.0f); }},
        {"bold", [](Text& t) { t.setBold(true); }},
        {"underline", [](Text& t) { t.setUnderline(true); }},
        {"alignment", [](Text& t) { t.setAlign(Text::Align::Leading, Text::Align::Leading); }},
        {"margins", [](Text& t) { t.setMargins(QMarginsF(4, -2, 0, 0)); }},
        {"word wrap", [](Text& t) { t.setWordWrap(true); }},
    };
    for (const SetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh widget for each case, so no earlier setter's value can turn a later call into a
        // no-change.
        Text text;
        text.setText(u"1"_s);
        text.resize(54, 54);
        test::PaintCounter paints(text);
        // The widget must be on screen and settled before the setter runs, since a hidden widget
        // gets no paint events to count.
        ASSERT_TRUE(test::ShowAndSettle(text));
        test::ExpectRepaintsOnceThenNever(paints, [&] { c.set(text); });
    }
}

// The box around the dark pixels a text painted.
QRect inkBounds(QWidget& widget)
{
    // grab renders the widget into a pixmap, so the cell need not be shown.
    const QImage image = widget.grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A pixel is ink when it is not fully transparent and its red is below 128, which
            // takes dark glyphs and leaves an untouched background out.
            if (qAlpha(pixel) != 0 && qRed(pixel) < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

int InkHeight(QWidget& widget)
{
    return inkBounds(widget).height();
}

TEST(TextTest, AlignsInsideTheAreaItsMarginsLeave)
{
    struct Case {
        const char* name;
        Text::Align horizontal;
        Text::Align vertical;
        QMarginsF margins;
        QRect inkWithin; // where the ink must lie in a 54 x 54 cell
    };
    const Case cases[] = {
        {"day number in the corner", Text::Align::Leading, Text::Align::Leading, QMarginsF(4, -2, 0, 0),
         QRect(4, 0, 16, 16)},
        {"centred day number", Text::Align::Center, Text::Align::Center, QMarginsF(), QRect(17, 17, 20, 20)},
        {"small label", Text::Align::Trailing, Text::Align::Trailing, QMarginsF(0, 0, 4, 2), QRect(30, 36, 20, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text text;
        text.resize(54, 54);
        // With a translucent background the grab leaves unpainted pixels at alpha 0, so only the
        // glyph counts as ink.
        text.setAttribute(Qt::WA_TranslucentBackground);
        text.setText(u"8"_s);
        text.setFontSize(12.0f);
        text.setAlign(c.horizontal, c.vertical);
        text.setMargins(c.margins);
        const QRect ink = inkBounds(text);
        ASSERT_FALSE(ink.isEmpty());
        // For the corner case, the left margin of 4 keeps ink right of x = 4 and the top margin of
        // -2 lets the glyph rise towards row 0, inside 4..20 by 0..16.
        EXPECT_TRUE(c.inkWithin.contains(ink))
            << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
    }
}

TEST(TextTest, CarriageReturnBreaksTheLineAndTheNameKeepsTheBreak)
{
    Text oneLine;
    Text twoLines;
    for (Text* t : {&oneLine, &twoLines}) {
        t->resize(60, 60);
        t->setFontSize(12.0f);
        t->setAttribute(Qt::WA_TranslucentBackground);
    }
    oneLine.setText(u"PP3 A1"_s);
    twoLines.setText(u"PP3\rA1"_s);

    EXPECT_EQ(twoLines.text(), u"PP3\rA1"_s);
    EXPECT_EQ(twoLines.accessibleName(), u"PP3\nA1"_s);
    const int single = InkHeight(oneLine);
    ASSERT_GT(single, 0);
    // Two lines must add at least half a line's ink: if one line's ink is 12 pixels high, the two
    // must be over 18.
    EXPECT_GT(InkHeight(twoLines), single + single / 2);
}

TEST(TextTest, SizesOfZeroOrLessAreKeptAndDrawnWithoutQtWarnings)
{
    // Qt warns when a font is given a pixel size of zero or less; the recorder holds any warning
    // emitted while it lives, including those from each grab.
    const test::QtWarningRecorder warnings;
    Text text;
    text.setText(u"9"_s);
    text.resize(20, 20);
    for (const float size : {0.0f, -0.016f, -12.0f}) {
        text.setFontSize(size);
        // The stored size comes back unchanged, even when negative.
        EXPECT_EQ(text.fontSize(), size);
        text.grab();
    }
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.text();
}

TEST(LabelTest, KeepsCarriageReturnsAndShowsThemAsLineBreaks)
{
    Label label;
    label.setRawText(u"12/31/2024\rPP1 - A3 *"_s);
    EXPECT_EQ(label.rawText(), u"12/31/2024\rPP1 - A3 *"_s);
    EXPECT_EQ(label.text(), u"12/31/2024\nPP1 - A3 *"_s);
    EXPECT_EQ(label.accessibleName(), u"12/31/2024\nPP1 - A3 *"_s);

    // An agency name is text, never markup.
    label.setRawText(u"<b>Velmora</b>"_s);
    // As plain text the angle brackets are shown as characters, not read as bold markup.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

TEST(LabelTest, RepaintsOnlyWhenAValueChanges)
{
    Label label(u"Title"_s);
    label.resize(100, 30);
    test::PaintCounter paints(label);
    ASSERT_TRUE(test::ShowAndSettle(label));

    const std::vector<std::function<void()>> setters = {
        [&] { label.setRawText(u"Velmora Fire - A3"_s); },
        [&] { label.setColor(0xFFFFFFFF); },
        [&] { label.setFontSize(16.0f); },
    };
    // AtLeastOnce lets the first call of each setter repaint more than once; the calls after it
    // still must not repaint.
    test::ExpectRepaintsOnceThenNever(paints, setters, test::FirstRepaint::AtLeastOnce);
}

TEST(LabelTest, FractionalSizeIsKeptAndZeroGivesTheThemeSizeBack)
{
    QWidget page;
    QFont theme = page.font();
    theme.setPointSizeF(11.0);
    page.setFont(theme);
    Label label(u"Month and Year"_s, &page);

    label.setFontSize(13.965f);
    // Points times the logical DPI over 72 gives pixels: at 96 DPI, 13.965 pixels is a point size
    // of about 10.474.
    const qreal drawnPixels = label.font().pointSizeF() * label.logicalDpiY() / 72.0;
    EXPECT_NEAR(drawnPixels, 13.965, 1e-4);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 0));

    label.setFontSize(0.0f);
    EXPECT_EQ(label.fontSize(), 0.0f);
    // A size of zero gives the label back the 11-point font it takes from its parent page.
    EXPECT_DOUBLE_EQ(label.font().pointSizeF(), 11.0);
}

} // namespace
} // namespace tenvik
