// The Calendar page scales with the window: its four bars are fixed fractions of the
// window's outer height, the grid cells share what the bars leave, and the fonts follow
// the bars and cells. A font never grows past the size at which the widest text its
// widget can show still fits there: in a tall narrow window the cells are tall but not
// wide, and the bars are high while the buttons at their ends take the same width.
#include "ui/CalendarState.h"
#include "ui/Main.h"
#include "ui/MainGeometry.h"
#include "ui/MainUnit.h"
#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/CellGrid.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/DockLayout.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/TabControl.h"
#include "ui/widgets/Text.h"
#include "ui/widgets/TextFit.h"

#include "bridge/QtText.h"
#include "core/MonthGrid.h"
#include "core/Payday.h"
#include "core/Profile.h"
#include "core/Rotation.h"
#include "settings/LocaleDate.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <optional>

namespace tenvik {

using namespace Main;

namespace {

// Taken off before dividing so that seven items always fit a row and six rows the band
// (a grid layout starts a new row only when the next item would end beyond its width).
constexpr long double GridSlack = 0.1L;

// The shares of the window's height the bars take.
constexpr long double TitleBarShare = 1.0L / 16;
constexpr long double MonthBarShare = 1.0L / 10;
constexpr long double WeekdayBarShare = 1.0L / 16;
constexpr long double FooterShare = 1.0L / 12;

// The toolbars of the other pages keep this height; their titles share the title size.
constexpr qreal PageToolbarHeight = 48;
constexpr int StatusLines = 2;
constexpr int TwoLineLabel = 2;

// The sizes are worked out in extended precision and kept in single precision, as the
// font-size variables and the layouts hold them.
float toSingle(long double value)
{
    return static_cast<float>(value);
}

QStringList dayNumberTexts()
{
    QStringList texts;
    for (int day = 1; day <= 31; ++day)
        texts << QString::number(day);
    texts << QStringLiteral("A") << QStringLiteral("B"); // the legend, at the day size
    return texts;
}

QStringList groupLabels()
{
    QStringList groups;
    for (std::string_view group : AssignmentCodes)
        if (group != NoGroupCode)
            groups << FromStd(group);
    return groups;
}

QStringList payPeriodLabelTexts()
{
    QStringList periods;
    for (int period = 1; period <= PayPeriodsPerCycle; ++period)
        periods << FromStd(PayPeriodLabelOf(period));
    return periods;
}

// What the small label of a cell shows on one line.
QStringList cornerLabelTexts()
{
    return groupLabels() + payPeriodLabelTexts() + QStringList{FromStd(WorkPeriodLabel)};
}

// The line a pay period and a work period that begin on the same day share, which only
// the smaller size of the label shows: it is set whenever two kinds of label are on.
QStringList sharedCornerLabelTexts()
{
    QStringList lines;
    DayMarks marks;
    marks.payPeriodStart = true;
    marks.workPeriodStart = true;
    for (int period = 1; period <= PayPeriodsPerCycle; ++period) {
        marks.payPeriodLabel = PayPeriodLabelOf(period);
        lines << periodStartLine(marks, true, true);
    }
    return lines;
}

// The year of the calendar's range written with the widest digits in the font (kerning
// between digits aside, which fonts do not use): ten measures rather than 160.
int widestYear(const QFont& font, float pixels, const QWidget& widget)
{
    QStringList digits;
    for (char digit = '0'; digit <= '9'; ++digit)
        digits << QString(QLatin1Char(digit));
    const QList<qreal> width = textWidths(font, pixels, widget, digits);
    int widest = CalendarYear(MinViewDate);
    qreal widestWidth = 0;
    for (int year = CalendarYear(MinViewDate); year <= CalendarYear(MaxViewDate); ++year) {
        qreal total = 0;
        for (int rest = year; rest > 0; rest /= 10)
            total += width[rest % 10];
        if (total > widestWidth) {
            widestWidth = total;
            widest = year;
        }
    }
    return widest;
}

QStringList weekdayTexts(const FormatSettings& formats)
{
    QStringList names;
    for (const std::string& name : formats.ShortDayNames)
        names << FromStd(name);
    return names;
}

// A font as a widget draws its text: the label's own, or the grid text's with its weight.
QFont fontOf(const QWidget& widget, bool bold = false)
{
    QFont font = widget.font();
    font.setBold(bold);
    return font;
}

// Every month's title, in the clock's year and in the widest year of the range.
QStringList monthTitleTexts(const TMainForm& form, float pixels)
{
    const MainWidgets& ui = widgetsOf(form);
    const FormatSettings& formats = form.state().LocaleFormats;
    const int year = widestYear(fontOf(*ui.lblMonthName), pixels, *ui.lblMonthName);
    QStringList titles;
    for (int month = 1; month <= 12; ++month)
        titles << monthTitle(formats, month, std::nullopt) << monthTitle(formats, month, year);
    return titles;
}

// The status line's first line, the date, in a year of the widest digits: every month,
// with the days that have two digits of the widest kinds.
QStringList statusDates(const FormatSettings& formats, const QFont& font, float pixels, const QWidget& widget)
{
    const int year = widestYear(font, pixels, widget);
    QStringList dates;
    for (int month = 1; month <= 12; ++month) {
        for (int day : {10, 18, 20, 28, 30})
            if (const auto date = TryEncodeDate(year, month, day))
                dates << FromStd(FormatShortDate(*date, formats));
    }
    return dates;
}

// The room a label leaves for its text between the buttons at its ends.
QRectF freeRoom(const Label& label, const QSizeF& size)
{
    if (const auto* dock = qobject_cast<const DockLayout*>(label.layout()))
        return dock->freeRect(size);
    return {QPointF(0, 0), size};
}

struct CalendarBoxes {
    qreal pageWidth;
    QSizeF weekday; // one weekday name
    QSizeF cell;    // one day of the grid
};

CalendarBoxes presentBoxes(const TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    // Cells are laid out on whole pixels; the narrowest of them is the one to fit.
    return {qreal(ui.tabCtrl->pageRect().width()),
            QSizeF(std::floor(ui.gloDOW->itemWidth()), std::floor(ui.gloDOW->itemHeight())),
            QSizeF(std::floor(ui.gloCal->itemWidth()), std::floor(ui.gloCal->itemHeight()))};
}

// The four page titles share one size; each lies in a band of its own height.
struct TitleBand {
    Label* label;
    qreal height;
};

std::vector<TitleBand> titleBands(const TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    return {{ui.lblToolbar1, dockExtent(*ui.tbCalendar)},
            {ui.lblToolbar2, PageToolbarHeight},
            {ui.lblToolbar3, PageToolbarHeight},
            {ui.lblToolbar4, PageToolbarHeight}};
}

QStringList titleTexts()
{
    return {settingsTitle()};
}

// The texts a sized widget may show are picked once per window (SizingMemo), at the sizes
// the first sizing wants (the sizes the window then draws at, so the fonts measured are
// the ones it draws with), and each sizing after measures only those.
constexpr float PickingPixels = 48; // if a size is not known yet

// The status line's second line at its longest: a pay period, its RDO group and the mark of
// the user's own RDO.
QStringList statusSecondLines(const QFont& font, float pixels, const QWidget& widget)
{
    QStringList lines;
    for (const QString& period : likelyWidest(font, pixels, widget, payPeriodLabelTexts()))
        for (const QString& group : likelyWidest(font, pixels, widget, groupLabels()))
            lines << statusSecondLine(period, group, true);
    return lines;
}

// Picked at the font sizes as they stand: call it first where they hold the wanted sizes.
const SizingMemo::Texts& candidateTexts(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    CalendarState& state = form.state();
    std::optional<SizingMemo::Texts>& picked = state.sizingMemo.pickedTexts;
    if (!picked) {
        const auto at = [](float pixels) { return pixels > 0 ? pixels : PickingPixels; };
        const QFont month = fontOf(*ui.lblMonthName);
        const QFont status = fontOf(*ui.lblStatus);
        const float monthPixels = at(state.MonthFontSize);
        const float statusPixels = at(state.StatusFontSize);
        const Label& statusLabel = *ui.lblStatus;
        picked = SizingMemo::Texts{
            likelyWidest(month, monthPixels, *ui.lblMonthName, monthTitleTexts(form, monthPixels)),
            likelyWidest(fontOf(*ui.lblDOW[0]), at(state.WeekdayFontSize), *ui.lblDOW[0],
                         weekdayTexts(state.LocaleFormats)),
            likelyWidest(fontOf(*ui.gT[0], true), at(state.DayFontSize), *ui.gT[0], dayNumberTexts()),
            likelyWidest(fontOf(*ui.gX[0]), at(state.LabelFontSize), *ui.gX[0], cornerLabelTexts()),
            likelyWidest(fontOf(*ui.gX[0]), at(state.LabelSmallFontSize), *ui.gX[0], sharedCornerLabelTexts()),
            likelyWidest(status, statusPixels, statusLabel,
                         statusDates(state.LocaleFormats, status, statusPixels, statusLabel))
                + likelyWidest(status, statusPixels, statusLabel, statusSecondLines(status, statusPixels, statusLabel)),
        };
    }
    return *picked;
}

// The centred labels with buttons at their ends, with what each may show at its size.
struct CentredLabel {
    Label* label;
    qreal height;
    float pixels;
    QStringList texts;
};

std::vector<CentredLabel> centredLabels(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    const CalendarState& state = form.state();
    std::vector<CentredLabel> labels = {
        {ui.lblMonthName, dockExtent(*ui.loMonthName), state.MonthFontSize, candidateTexts(form).monthTitles},
        {ui.lblStatus, dockExtent(*ui.loFooter), state.StatusFontSize, candidateTexts(form).statusLines},
    };
    for (const TitleBand& band : titleBands(form))
        labels.push_back({band.label, band.height, state.TitleFontSize, titleTexts()});
    return labels;
}

// The smallest height at which a control docked in a band that takes `share` of the
// window's height keeps the height its caption needs.
int heightKeeping(const QWidget& control, long double share)
{
    constexpr int DockedGaps = 2 + 2; // every docked control keeps 2 above and 2 below
    const long double needed = control.minimumSizeHint().height() + DockedGaps;
    return static_cast<int>(std::ceil(needed / share));
}

// The width the widest of `texts` would take at `pixels`, from its width at the size the
// label draws at now: a text's width follows its size, near enough for the smallest
// window, whose fonts are fitted again when it gets there. No font is made for a size that
// may never be drawn.
qreal widestWidthAt(float pixels, const Label& label, float drawnPixels, const QStringList& texts)
{
    if (!(drawnPixels > 0))
        return widestTextWidth(fontOf(label), pixels, label, texts);
    return widestTextWidth(fontOf(label), drawnPixels, label, texts) * pixels / drawnPixels;
}

// What the buttons at a label's ends take of its width, whatever that width is.
qreal dockedWidth(const Label& label)
{
    constexpr qreal Wide = 10000;
    return Wide - freeRoom(label, QSizeF(Wide, Wide)).width();
}

} // namespace

void TMainForm::FormResize()
{
    m_sizedFor = size();
    m_sizedForOutside = frameGeometry().size();
    const long double h = frameGeometry().height();
    auto& page = *static_cast<DockLayout*>(tabCalendar->layout());
    page.setExtent(tbCalendar, toSingle(h * TitleBarShare));
    page.setExtent(loMonthName, toSingle(h * MonthBarShare));
    page.setExtent(loDaysOfWeek, toSingle(h * WeekdayBarShare));
    page.setExtent(loFooter, toSingle(h * FooterShare));

    // Qt lays a hidden window out only when it is first shown; the sizing runs before
    // that, so the tab control and the page are placed here for the present size.
    layout()->setGeometry(rect());
    const QSize pageSize = tabCtrl->pageRect().size();
    page.setGeometry(QRect(QPoint(0, 0), pageSize));

    // Nothing lies between the page and the two grids but rectangles without margins.
    const long double width = pageSize.width();
    const long double weekdayBand = dockExtent(*loDaysOfWeek);
    const long double gridBand = page.placedRect(loCalendar).height();
    gloDOW->setItemSize(toSingle((width - GridSlack) / GridColumns), toSingle(weekdayBand - GridSlack));
    gloCal->setItemSize(toSingle((width - GridSlack) / GridColumns), toSingle((gridBand - GridSlack) / GridRows));

    ComputeFontSizes(*this);
    fitCentredLabels(*this);
    RefreshAll(*this);
}

void TMainForm::setMinimumWindowSize()
{
    // Low enough, the footer's and the month bar's buttons could no longer show their
    // captions whole; narrow enough, the buttons at the ends of a band would meet, or
    // leave the status line no room at the size the lowest window gives it.
    const int height = std::max({heightKeeping(*bToday, FooterShare), heightKeeping(*deDate, FooterShare),
                                 heightKeeping(*bPrev, MonthBarShare), heightKeeping(*bNext, MonthBarShare)});
    const qreal statusRoom = widestWidthAt(toSingle(0.25L * height * FooterShare), *lblStatus, m_state->StatusFontSize,
                                           candidateTexts(*this).statusLines);
    const qreal monthRoom = widestWidthAt(toSingle(0.5L * height * MonthBarShare), *lblMonthName,
                                          m_state->MonthFontSize, candidateTexts(*this).monthTitles);
    const qreal titleRoom =
        widestWidthAt(toSingle(0.4L * height * TitleBarShare), *lblToolbar2, m_state->TitleFontSize, titleTexts());
    // Nor may the page tabs be cut short, nor the About page's links, with a scroll bar
    // beside them when the page scrolls; in a longer language both need more room.
    const int tabsRoom = tabCtrl->tabBar()->sizeHint().width();
    const int linksRoom = std::max(sbHelp1->sizeHint().width(), sbHelp2->sizeHint().width()) + 2 * LinkSideMargin
        + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const qreal widest = std::max({dockedWidth(*lblStatus) + statusRoom, dockedWidth(*lblMonthName) + monthRoom,
                                   dockedWidth(*lblToolbar2) + titleRoom, qreal(loSettings->minimumWidth()),
                                   qreal(tabsRoom), qreal(linksRoom)});
    setMinimumSize(static_cast<int>(std::ceil(widest)), height);
}

namespace Main {

void ComputeFontSizes(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    CalendarState& state = form.state();
    const long double titleBar = dockExtent(*ui.tbCalendar);
    const long double monthBar = dockExtent(*ui.loMonthName);
    const long double footer = dockExtent(*ui.loFooter);
    const long double weekdayItem = ui.gloDOW->itemHeight();
    const long double cell = ui.gloCal->itemHeight();
    state.TitleFontSize = toSingle(0.4L * titleBar);
    state.MonthFontSize = toSingle(0.5L * monthBar);
    state.WeekdayFontSize = toSingle(0.35L * weekdayItem);
    state.DayFontSize = toSingle(0.5L * cell);
    state.DayCornerFontSize = toSingle(0.45L * cell);
    state.LabelFontSize = toSingle(0.25L * cell);
    state.LabelSmallFontSize = toSingle(0.2L * cell);
    state.StatusFontSize = toSingle(0.25L * footer);
    candidateTexts(form); // picked at the sizes wanted, on the first sizing

    // Each capped where its widest text would leave its box.
    const CalendarBoxes boxes = presentBoxes(form);
    const auto room = [&](const Label& label, qreal height) {
        return QSizeF(freeRoom(label, QSizeF(boxes.pageWidth, height)).width(), height);
    };
    for (const TitleBand& band : titleBands(form)) {
        state.TitleFontSize = fittingPixelSize(state.TitleFontSize, fontOf(*band.label), *band.label, titleTexts(), 1,
                                               room(*band.label, band.height));
    }
    state.MonthFontSize =
        fittingPixelSize(state.MonthFontSize, fontOf(*ui.lblMonthName), *ui.lblMonthName,
                         candidateTexts(form).monthTitles, 1, room(*ui.lblMonthName, qreal(monthBar)));
    state.WeekdayFontSize = fittingPixelSize(state.WeekdayFontSize, fontOf(*ui.lblDOW[0]), *ui.lblDOW[0],
                                             candidateTexts(form).weekdays, 1, boxes.weekday);

    const Text& number = *ui.gT[0];
    const QStringList& days = candidateTexts(form).dayNumbers;
    state.DayFontSize = fittingPixelSize(state.DayFontSize, fontOf(number, true), number, days, 1, boxes.cell);
    const QSizeF corner(boxes.cell.width() - CornerNumberMargins.left(), boxes.cell.height());
    state.DayCornerFontSize = fittingPixelSize(state.DayCornerFontSize, fontOf(number, true), number, days, 1, corner);

    const Text& label = *ui.gX[0];
    const QStringList& labels = candidateTexts(form).cornerLabels;
    const QSizeF labelBox(boxes.cell.width() - CellLabelMargins.right(),
                          boxes.cell.height() - CellLabelMargins.bottom());
    state.LabelFontSize = fittingPixelSize(state.LabelFontSize, fontOf(label), label, labels, 1, labelBox);
    // A line that holds a pay period and a work period is long; it is measured only while
    // work periods are on (switching them runs the sizing again), so that the labels of
    // everyone else keep their size.
    const QStringList smallLabels =
        state.workPay.PeriodsOn() ? labels + candidateTexts(form).sharedCornerLabels : labels;
    state.LabelSmallFontSize =
        fittingPixelSize(state.LabelSmallFontSize, fontOf(label), label, smallLabels, TwoLineLabel, labelBox);

    state.StatusFontSize =
        fittingPixelSize(state.StatusFontSize, fontOf(*ui.lblStatus), *ui.lblStatus, candidateTexts(form).statusLines,
                         StatusLines, room(*ui.lblStatus, qreal(footer)));
}

void fitCentredLabels(TMainForm& form)
{
    const MainWidgets& ui = widgetsOf(form);
    const qreal pageWidth = ui.tabCtrl->pageRect().width();
    for (const CentredLabel& centred : centredLabels(form)) {
        Label& label = *centred.label;
        const QRectF free = freeRoom(label, QSizeF(pageWidth, centred.height));
        const qreal textWidth = widestTextWidth(fontOf(label), centred.pixels, label, centred.texts);
        const QMarginsF margins = centredTextMargins(pageWidth, free.left(), free.right(), textWidth);
        // Whole pixels, rounded towards more room for the text.
        const QMargins whole(static_cast<int>(std::floor(margins.left())), 0,
                             static_cast<int>(std::floor(margins.right())), 0);
        if (label.contentsMargins() != whole)
            label.setContentsMargins(whole);
    }
}

FittedTitle fitCalendarTitle(TMainForm& form, const QString& title)
{
    const MainWidgets& ui = widgetsOf(form);
    CalendarState& state = form.state();
    const Label& label = *ui.lblToolbar1;
    const qreal height = dockExtent(*ui.tbCalendar);
    const QSizeF room(freeRoom(label, QSizeF(ui.tabCtrl->pageRect().width(), height)).width(), height);
    const auto& last = state.sizingMemo.lastFittedTitle;
    if (last && last->title == title && last->wanted == state.TitleFontSize && last->room == room)
        return last->fitted;

    FittedTitle fitted{title, fittingPixelSize(state.TitleFontSize, fontOf(label), label, {title}, 1, room)};
    // Past some length not even the smallest text fits: the end gives way. A glyph may ink
    // past its advance, by less than the widest glyph.
    if (fitted.pixels > 0 && widestTextWidth(fontOf(label), fitted.pixels, label, {title}) > room.width()) {
        QFont font = fontOf(label);
        setFontPixelSizeF(font, fitted.pixels, label);
        const QFontMetricsF metrics(font, &label);
        fitted.text = metrics.elidedText(title, Qt::ElideRight, room.width() - metrics.maxWidth());
    }
    state.sizingMemo.lastFittedTitle = SizingMemo::TitleFit{title, state.TitleFontSize, room, fitted};
    return fitted;
}

} // namespace Main
} // namespace tenvik
