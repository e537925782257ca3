// The widget tree of the window: one builder per page, in the order the widgets are made.
// The refresh pass paints rectangles and texts in this order, so it matters.
#include "bridge/QtText.h"
#include "ui/AboutText.h"
#include "ui/CalendarState.h"
#include "ui/ColorButtonTags.h"
#include "ui/Main.h"
#include "ui/MainGeometry.h"
#include "ui/MainUnit.h"
#include "ui/PaintTags.h"
#include "ui/Pictures.h"
#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/CellGrid.h"
#include "ui/widgets/ColorComboBox.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/DateEdit.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/DockLayout.h"
#include "ui/widgets/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Notice.h"
#include "ui/widgets/Rectangle.h"
#include "ui/widgets/ScrollPage.h"
#include "ui/widgets/StateColorButton.h"
#include "ui/widgets/Switch.h"
#include "ui/widgets/TabControl.h"
#include "ui/widgets/Tag.h"
#include "ui/widgets/TapArea.h"
#include "ui/widgets/Text.h"

#include "core/MonthGrid.h"
#include "core/Rotation.h"
#include "settings/Settings.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QSpinBox>
#include <QStyle>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace tenvik {
namespace {

using Main::BackgroundNoBorder;
using Main::BackgroundWithBorder;
using Main::CellLabelMargins;
using Main::CellLabelTagBase;
using Main::LinkSideMargin;
using Main::tagForColorRole;
using Main::WhiteBackground;

constexpr qreal BandHeight = 48;    // the bands' height until the first sizing
constexpr qreal ToolbarHeight = 48; // the other pages' toolbars keep it
constexpr int GridItemSize = 54;
constexpr int FirstUnclickableCell = 37; // no day of the shown month reaches row 6, column 2
constexpr int PictureMargin = 10;        // around the pictures and the About text
constexpr int SettingsPageMargin = 8;    // beyond the Settings page's lowest and rightmost controls
constexpr int WorkPayTop = 448;          // below the controls of old, which keep their places
constexpr qreal LinksBandHeight = 134;

const QMarginsF LeftButtonMargins(4, 2, 0, 2);
const QMarginsF RightButtonMargins(0, 2, 4, 2);

// Qt hands a parent's font down to its children; a button or field lying on a title keeps
// the theme's font instead of taking the title's scaled size.
void keepThemeFont(QWidget& widget)
{
    QFont font = QApplication::font(&widget);
    font.setResolveMask(QFont::AllPropertiesResolved);
    widget.setFont(font);
}

template<class W>
W* withName(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

DockLayout& dockOf(QWidget& parent)
{
    if (auto* dock = qobject_cast<DockLayout*>(parent.layout()))
        return *dock;
    // A rectangle comes with a box layout that stacks its children; the window's
    // rectangles dock theirs instead (a band at the bottom, pictures over text).
    delete parent.layout();
    return *new DockLayout(&parent);
}

void dockIn(QWidget& parent, QWidget* child, Dock where, const QMarginsF& margins = {}, qreal extent = 0)
{
    dockOf(parent).addDocked(child, where, margins, extent);
}

void Fill(QWidget& parent, QWidget* child, const QMarginsF& margins = {})
{
    dockIn(parent, child, Dock::Client, margins);
}

QWidget* addPage(TabControl& tabs, const char* name, const QString& caption)
{
    auto* page = withName(new QWidget, name);
    tabs.addTab(page, caption);
    dockOf(*page);
    return page;
}

Label* addTitle(QWidget& parent, const char* name, const QString& text)
{
    auto* label = withName(new Label(text, &parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    Fill(parent, label);
    return label;
}

Label* addSettingLabel(QWidget& parent, const char* name, const QString& text, QPoint at, bool wrap)
{
    auto* label = withName(new Label(text, &parent), name);
    label->setGeometry(QRect(at, QSize(137, 25)));
    label->setWordWrap(wrap);
    return label;
}

Switch* addSwitch(QWidget& parent, const char* name, const QString& accessibleName, QPoint at)
{
    auto* sw = withName(new Switch(&parent), name);
    sw->setGeometry(QRect(at, QSize(41, 26)));
    sw->setAccessibleName(accessibleName);
    return sw;
}

// Lays out the Settings page's later groups row by row below the controls of old: a label
// at the left with a short field beside it, or with a list or a date, which are wider in
// some languages, on a line of its own below, so that the page is no wider than before.
class SettingsRows {
public:
    static constexpr int RowHeight = 40;

    SettingsRows(QWidget& page, int top) : m_page(page), m_top(top) {}

    // The top of the next row, taking `rows` rows.
    int next(int rows = 1)
    {
        const int at = m_top;
        m_top += rows * RowHeight;
        return at;
    }
    Label* label(const char* name, const QString& text, int at) const
    {
        return addSettingLabel(m_page, name, text, {LabelLeft, at}, true);
    }
    // A group's bold title, as wide as the wide fields.
    Label* heading(const char* name, const QString& text)
    {
        Label* title = label(name, text, next());
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        title->resize(WideFieldLeft + WideFieldWidth - LabelLeft, title->height());
        return title;
    }
    // A field that needs more room than the others (for a spin box's buttons) is given it.
    static void placeBeside(QWidget& field, int at, int width = FieldWidth)
    {
        field.setGeometry(QRect(QPoint(FieldLeft, at - 4), QSize(std::max(FieldWidth, width), FieldHeight)));
    }
    static void placeBelow(QWidget& field, int at)
    {
        field.setGeometry(QRect(QPoint(WideFieldLeft, at + 30), QSize(WideFieldWidth, FieldHeight)));
    }

private:
    static constexpr int LabelLeft = 8;
    static constexpr int FieldLeft = 150;
    static constexpr int FieldWidth = 67;
    static constexpr int WideFieldLeft = 16;
    static constexpr int WideFieldWidth = 185;
    static constexpr int FieldHeight = 32;

    QWidget& m_page;
    int m_top;
};

StateColorButton* addColorButton(QWidget& parent, const char* name, const QString& text, ColorRole role, QRect geometry,
                                 const QString& accessibleName)
{
    auto* button = withName(new StateColorButton(text, &parent), name);
    button->setGeometry(geometry);
    // The caption alone ("A", "Ld / Tr") does not say what the button is for.
    button->setAccessibleName(accessibleName);
    button->setBold(true);
    setTag(*button, tagForColorRole(role));
    return button;
}

// The arrows beside the month title: icon only, repeating while held.
ArrowButton* addArrowButton(QWidget& parent, const char* name, Qt::ArrowType arrow, const QString& accessibleName)
{
    auto* button = withName(new ArrowButton(arrow, &parent), name);
    keepThemeFont(*button);
    button->setAutoRepeat(true);
    button->setAccessibleName(accessibleName);
    return button;
}

StateColorButton* addBackButton(QWidget& parent, const char* name)
{
    auto* button = withName(new StateColorButton(TMainForm::tr("Back"), &parent), name);
    keepThemeFont(*button);
    button->setStandardIcon(QStyle::SP_ArrowBack);
    button->setFlat(true);
    dockIn(parent, button, Dock::Left, LeftButtonMargins, 77);
    return button;
}

StateColorButton* addLinkButton(QWidget& parent, const char* name, const QString& caption)
{
    auto* button = withName(new StateColorButton(caption, &parent), name);
    button->setFlat(true);
    button->setUnderline(true);
    button->setTextColor(colors::Blue);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QString cellName(const char* prefix, int cell)
{
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(cell, 2, 10, QLatin1Char('0'));
}

} // namespace

Rectangle* TMainForm::addRectangle(QWidget* parent, const char* name, int tag)
{
    auto* rect = withName(new Rectangle(parent), name);
    setTag(*rect, tag);
    m_paintOrder.push_back(rect);
    return rect;
}

DayCell* TMainForm::addDayCell(const char* name, int cell)
{
    auto* rect = withName(new DayCell, name);
    setTag(*rect, cell);
    m_paintOrder.push_back(rect);
    return rect;
}

Text* TMainForm::addText(QWidget* parent, const char* name, int tag)
{
    auto* text = withName(new Text(parent), name);
    setTag(*text, tag);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_paintOrder.push_back(text);
    return text;
}

void TMainForm::buildCalendarPage()
{
    tabCalendar = addPage(*tabCtrl, "tabCalendar", tr("Calendar"));

    // Title bar
    tbCalendar = withName(new QWidget(tabCalendar), "tbCalendar");
    dockIn(*tabCalendar, tbCalendar, Dock::MostTop, {}, BandHeight);
    rectToolbar1 = addRectangle(tbCalendar, "rectToolbar1", BackgroundNoBorder);
    rectToolbar1->setHitTest(false);
    Fill(*tbCalendar, rectToolbar1);
    lblToolbar1 = addTitle(*rectToolbar1, "lblToolbar1", QStringLiteral("Title"));

    // Month bar
    loMonthName = withName(new QWidget(tabCalendar), "loMonthName");
    dockIn(*tabCalendar, loMonthName, Dock::MostTop, {}, BandHeight);
    rectMonthName = addRectangle(loMonthName, "rectMonthName", BackgroundNoBorder);
    Fill(*loMonthName, rectMonthName);
    lblMonthName = addTitle(*rectMonthName, "lblMonthName", QStringLiteral("Month and Year"));
    bPrev = addArrowButton(*lblMonthName, "bPrev", Qt::LeftArrow, tr("Previous month"));
    dockIn(*lblMonthName, bPrev, Dock::Left, LeftButtonMargins, 53);
    bNext = addArrowButton(*lblMonthName, "bNext", Qt::RightArrow, tr("Next month"));
    dockIn(*lblMonthName, bNext, Dock::Right, RightButtonMargins, 54);

    // Weekday bar
    loDaysOfWeek = withName(new QWidget(tabCalendar), "loDaysOfWeek");
    dockIn(*tabCalendar, loDaysOfWeek, Dock::Top, {}, BandHeight);
    rectDaysOfWeek = addRectangle(loDaysOfWeek, "rectDaysOfWeek", BackgroundWithBorder);
    Fill(*loDaysOfWeek, rectDaysOfWeek);
    gloDOW = withName(new CellGrid(rectDaysOfWeek), "gloDOW");
    gloDOW->setAttribute(Qt::WA_TransparentForMouseEvents);
    gloDOW->setItemSize(GridItemSize, BandHeight);
    Fill(*rectDaysOfWeek, gloDOW);
    // The first refresh writes the locale's names over these.
    static constexpr std::array<const char*, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (std::size_t i = 0; i < lblDOW.size(); ++i) {
        auto* label = new Label(QString::fromLatin1(DayNames[i]));
        label->setObjectName(QStringLiteral("lblDOW%1").arg(i + 1));
        label->setAlignment(Qt::AlignCenter);
        gloDOW->addItem(label);
        lblDOW[i] = label;
    }

    // The grid band takes what the four bars leave.
    loCalendar = withName(new QWidget(tabCalendar), "loCalendar");
    dockIn(*tabCalendar, loCalendar, Dock::Client);
    rectGloCal = addRectangle(loCalendar, "rectGloCal", BackgroundNoBorder);
    Fill(*loCalendar, rectGloCal);
    gloCal = withName(new CellGrid(rectGloCal), "gloCal");
    gloCal->setItemSize(GridItemSize, GridItemSize);
    gloCal->setFocusPolicy(Qt::StrongFocus);
    gloCal->setAccessibleName(tr("Month grid"));
    gloCal->setLongTapEnabled(true);
    Fill(*rectGloCal, gloCal);
    for (int cell = 0; cell < GridCellCount; ++cell) {
        const auto i = static_cast<std::size_t>(cell);
        const QByteArray rName = cellName("gR", cell).toLatin1();
        const QByteArray tName = cellName("gT", cell).toLatin1();
        const QByteArray xName = cellName("gX", cell).toLatin1();
        gR[i] = addDayCell(rName.constData(), cell);
        gloCal->addItem(gR[i]);
        if (cell >= FirstUnclickableCell)
            gR[i]->setHitTest(false);
        gT[i] = addText(gR[i], tName.constData(), cell);
        Fill(*gR[i], gT[i]);
        gX[i] = addText(gT[i], xName.constData(), CellLabelTagBase + cell);
        gX[i]->setAlign(Text::Align::Trailing, Text::Align::Trailing);
        Fill(*gT[i], gX[i], CellLabelMargins);
        gR[i]->setTextsOnTop({gT[i], gX[i]});
    }

    // Footer
    loFooter = withName(new QWidget(tabCalendar), "loFooter");
    dockIn(*tabCalendar, loFooter, Dock::Bottom, {}, 45);
    rectFooter = addRectangle(loFooter, "rectFooter", BackgroundNoBorder);
    Fill(*loFooter, rectFooter);
    lblStatus = addTitle(*rectFooter, "lblStatus", QStringLiteral("Status"));
    bToday = withName(new StateColorButton(tr("Today"), lblStatus), "bToday");
    keepThemeFont(*bToday);
    dockIn(*lblStatus, bToday, Dock::Left, LeftButtonMargins, 77);
    deDate = withName(new DateEdit(lblStatus), "deDate");
    keepThemeFont(*deDate);
    deDate->setAccessibleName(tr("Go to date"));
    deDate->setReportsTypedDates(true);
    dockIn(*lblStatus, deDate, Dock::Right, RightButtonMargins, 94);
    lblDateNotice = withName(new Notice(loCalendar), "lblDateNotice");
}

void TMainForm::buildSettingsPage()
{
    tabSettings = addPage(*tabCtrl, "tabSettings", tr("Settings"));

    buildSettingsToolbar();

    rectSettings = addRectangle(tabSettings, "rectSettings", BackgroundWithBorder);
    Fill(*tabSettings, rectSettings);
    // The page scrolls when the window is lower than its controls reach.
    auto* scroll = withName(new ScrollPage(rectSettings), "scSettings");
    Fill(*rectSettings, scroll);
    loSettings = withName(new TapArea, "loSettings");
    loSettings->setLongTapEnabled(true);

    buildProfileControls();
    buildRecordsControls();
    buildWorkPayControls();
    buildReminderControls();

    // The controls keep their places; the page below them is background to double-click.
    const QRect controls = loSettings->childrenRect();
    const QSize content(controls.right() + 1 + SettingsPageMargin, controls.bottom() + 1 + SettingsPageMargin);
    loSettings->setMinimumWidth(content.width());
    scroll->setContent(loSettings, [height = content.height()](int) { return height; });
}

// The title bar with Save, and the two pickers that lie over the title while in use.
void TMainForm::buildSettingsToolbar()
{
    tbSettings = withName(new QWidget(tabSettings), "tbSettings");
    dockIn(*tabSettings, tbSettings, Dock::Top, {}, ToolbarHeight);
    rectToolbar2 = addRectangle(tbSettings, "rectToolbar2", BackgroundWithBorder);
    Fill(*tbSettings, rectToolbar2);
    lblToolbar2 = addTitle(*rectToolbar2, "lblToolbar2", Main::settingsTitle());
    sbBack2 = addBackButton(*lblToolbar2, "sbBack2");
    bSave = withName(new StateColorButton(tr("Save"), lblToolbar2), "bSave");
    keepThemeFont(*bSave);
    bSave->setBold(true);
    dockIn(*lblToolbar2, bSave, Dock::Right, RightButtonMargins, 89);
    // The two pickers lie over the title and show only while in use.
    ccbColor = withName(new ColorComboBox(lblToolbar2), "ccbColor");
    keepThemeFont(*ccbColor);
    ccbColor->setGeometry(80, 8, 193, 33);
    ccbColor->setMaxVisibleItems(12);
    ccbColor->setAccessibleName(tr("Colour"));
    dePPStart = withName(new DateEdit(lblToolbar2), "dePPStart");
    keepThemeFont(*dePPStart);
    dePPStart->setGeometry(QRect(QPoint(80, 10), dePPStart->sizeHint()));
    dePPStart->setAccessibleName(tr("Pay period start"));
}

// The user's profile: the assignment, the display switches, the five colours, the agency.
void TMainForm::buildProfileControls()
{
    lblPlatoon = addSettingLabel(*loSettings, "lblPlatoon", tr("Assignment"), {8, 16}, false);
    cbPlt = withName(new ComboBox(loSettings), "cbPlt");
    cbPlt->setGeometry(150, 12, 67, 32);
    for (std::string_view code : AssignmentCodes)
        cbPlt->addItem(FromStd(code));
    cbPlt->setMaxVisibleItems(static_cast<int>(AssignmentCodes.size()));
    cbPlt->setCurrentIndex(0);
    cbPlt->setAccessibleName(tr("Assignment"));

    lblPaydays = addSettingLabel(*loSettings, "lblPaydays", tr("Paydays"), {8, 56}, false);
    swPaydays = addSwitch(*loSettings, "swPaydays", tr("Paydays"), {152, 56});
    lblDebitDays = addSettingLabel(*loSettings, "lblDebitDays", tr("Show RDOs"), {8, 96}, false);
    swDebitDays = addSwitch(*loSettings, "swDebitDays", tr("Show RDOs"), {152, 96});
    lblPayPeriods = addSettingLabel(*loSettings, "lblPayPeriods", tr("Pay Periods"), {8, 136}, true);
    swPayPeriods = addSwitch(*loSettings, "swPayPeriods", tr("Pay Periods"), {152, 136});

    bAPlt = addColorButton(*loSettings, "bAPlt", QStringLiteral("A"), ColorRole::APlt, {16, 184, 57, 33},
                           tr("A platoon colour"));
    bBPlt = addColorButton(*loSettings, "bBPlt", QStringLiteral("B"), ColorRole::BPlt, {80, 184, 57, 33},
                           tr("B platoon colour"));
    bXPlt = addColorButton(*loSettings, "bXPlt", QStringLiteral("RDO"), ColorRole::XPlt, {144, 184, 57, 33},
                           tr("Your RDO colour"));
    //: Short caption (about 8 letters) of the colour of the leading and trailing days, those of the
    //: months before and after the one shown
    bLdTr = addColorButton(*loSettings, "bLdTr", tr("Ld / Tr"), ColorRole::LdTr, {32, 232, 65, 33},
                           tr("Leading and trailing days colour"));
    //: Short caption (about 6 letters) of the background colour
    bBkGr =
        addColorButton(*loSettings, "bBkGr", tr("BkGr"), ColorRole::BkGr, {120, 232, 65, 33}, tr("Background colour"));

    edAgency = withName(new QLineEdit(loSettings), "edAgency");
    edAgency->setGeometry(16, 280, 185, 33);
    edAgency->setPlaceholderText(tr("Enter agency name"));
    edAgency->setAccessibleName(tr("Agency name"));
    edAgency->setGraphicsEffect(new QGraphicsOpacityEffect(edAgency));
    Main::showAgencyFocus(*edAgency, false);
    // The keyboard's way to the pay-period start, which a double-click on the page shows.
    bPPStart = withName(new StateColorButton(tr("Pay-period start\u2026"), loSettings), "bPPStart");
    bPPStart->setFlat(true);
    bPPStart->setUnderline(true);
    bPPStart->setCursor(Qt::PointingHandCursor);
    bPPStart->setAccessibleName(tr("Change the pay-period start"));
    bPPStart->setGeometry(QRect(QPoint(16, 320), bPPStart->sizeHint()));
}

// What the user's records use: the entry marks and the length of one shift.
void TMainForm::buildRecordsControls()
{
    // Below the controls of old, which keep their places.
    lblEntryMarks = addSettingLabel(*loSettings, "lblEntryMarks", tr("Entry Marks"), {8, 360}, true);
    swEntryMarks = addSwitch(*loSettings, "swEntryMarks", tr("Entry Marks"), {152, 360});
    swEntryMarks->setToolTip(tr("Marks on the days that hold your trades, leave, extra hours or notes"));
    lblEntryMarks->setBuddy(swEntryMarks);
    //: The length of one shift, in hours
    lblShiftHours = addSettingLabel(*loSettings, "lblShiftHours", tr("Shift Hours"), {8, 400}, true);
    spnShiftHours = withName(new QSpinBox(loSettings), "spnShiftHours");
    spnShiftHours->setRange(MinShiftHours, MaxShiftHours);
    spnShiftHours->setValue(DefaultShiftHours);
    spnShiftHours->setAccessibleName(tr("Shift length in hours"));
    spnShiftHours->setToolTip(
        tr("The hours of one shift: what a new trade starts with and what the summary counts for a day on duty"));
    spnShiftHours->setGeometry(QRect(QPoint(150, 396), QSize(std::max(67, spnShiftHours->sizeHint().width()), 32)));
    lblShiftHours->setBuddy(spnShiftHours);
}

// The work periods and the pay My Records checks a pay stub against, off until the user
// chooses a length. Each field's label is its buddy, so Alt and the label's letter reach it.
void TMainForm::buildWorkPayControls()
{
    SettingsRows rows(*loSettings, WorkPayTop);
    const auto addField = [this](const char* name, const QString& accessibleName) {
        auto* edit = withName(new QLineEdit(loSettings), name);
        edit->setAccessibleName(accessibleName);
        return edit;
    };

    lblWorkPeriods = rows.heading("lblWorkPeriods", tr("Work periods"));

    int at = rows.next(2);
    lblWorkPeriodDays = rows.label("lblWorkPeriodDays", tr("Work period"), at);
    cbWorkPeriodDays = withName(new ComboBox(loSettings), "cbWorkPeriodDays");
    cbWorkPeriodDays->addItem(tr("Off"), 0);
    for (int days = MinWorkPeriodDaysSetting; days <= MaxWorkPeriodDaysSetting; ++days)
        cbWorkPeriodDays->addItem(tr("%n day(s)", nullptr, days), days);
    cbWorkPeriodDays->setAccessibleName(tr("Work period length"));
    SettingsRows::placeBelow(*cbWorkPeriodDays, at);
    lblWorkPeriodDays->setBuddy(cbWorkPeriodDays);

    at = rows.next(2);
    //: The first day of any one work period
    lblWorkPeriodStart = rows.label("lblWorkPeriodStart", tr("First day"), at);
    deWorkPeriodStart = withName(new DateEdit(loSettings), "deWorkPeriodStart");
    deWorkPeriodStart->setAccessibleName(tr("First day of a work period"));
    SettingsRows::placeBelow(*deWorkPeriodStart, at);
    lblWorkPeriodStart->setBuddy(deWorkPeriodStart);

    at = rows.next();
    //: The hours a work period holds before overtime begins
    lblOvertimeThreshold = rows.label("lblOvertimeThreshold", tr("Overtime after"), at);
    edOvertimeThreshold = addField("edOvertimeThreshold", tr("Hours before overtime in a work period"));
    edOvertimeThreshold->setToolTip(tr("Leave it empty for the federal figure for the period's length"));
    SettingsRows::placeBeside(*edOvertimeThreshold, at);
    lblOvertimeThreshold->setBuddy(edOvertimeThreshold);

    at = rows.next();
    lblHourlyRate = rows.label("lblHourlyRate", tr("Hourly rate"), at);
    edHourlyRate = addField("edHourlyRate", tr("Hourly rate"));
    SettingsRows::placeBeside(*edHourlyRate, at);
    lblHourlyRate->setBuddy(edHourlyRate);

    at = rows.next(2);
    //: What an hour of overtime adds to the pay
    lblOvertimePremium = rows.label("lblOvertimePremium", tr("Overtime pay"), at);
    cbOvertimePremium = withName(new ComboBox(loSettings), "cbOvertimePremium");
    cbOvertimePremium->addItem(tr("Half time"), static_cast<int>(OvertimePremium::Half));
    cbOvertimePremium->addItem(tr("Time and a half"), static_cast<int>(OvertimePremium::TimeAndAHalf));
    cbOvertimePremium->setAccessibleName(tr("Overtime pay"));
    SettingsRows::placeBelow(*cbOvertimePremium, at);
    lblOvertimePremium->setBuddy(cbOvertimePremium);

    at = rows.next();
    //: What a paid extra hour earns, as a multiple of the hourly rate
    lblExtraMultiplier = rows.label("lblExtraMultiplier", tr("Extra hours \u00D7"), at);
    edExtraMultiplier = addField("edExtraMultiplier", tr("Extra hours pay multiplier"));
    edExtraMultiplier->setPlaceholderText(FromStd(FormatHundredths(DefaultExtraPayMultiplier)));
    SettingsRows::placeBeside(*edExtraMultiplier, at);
    lblExtraMultiplier->setBuddy(edExtraMultiplier);

    at = rows.next();
    //: The gross pay of one normal paycheck
    lblBaseGross = rows.label("lblBaseGross", tr("Base gross"), at);
    edBaseGross = addField("edBaseGross", tr("Gross pay of a normal paycheck"));
    SettingsRows::placeBeside(*edBaseGross, at);
    lblBaseGross->setBuddy(edBaseGross);
}

// The tray, the start with the desktop, and what the reminders tell of, below the pay.
// Every reminder is off until the user turns it on; the fields of the shift reminders
// wait while no reminder uses them (showReminderFields).
void TMainForm::buildReminderControls()
{
    SettingsRows rows(*loSettings, lblBaseGross->y() + SettingsRows::RowHeight);
    const auto addRowSwitch = [this, &rows](Label*& label, Switch*& sw, const char* labelName, const char* name,
                                            const QString& text, const QString& accessibleName) {
        const int at = rows.next();
        label = rows.label(labelName, text, at);
        sw = addSwitch(*loSettings, name, accessibleName, {152, at});
        label->setBuddy(sw);
    };
    const auto addTimeField = [this](const char* name, const QString& accessibleName) {
        auto* edit = withName(new QTimeEdit(loSettings), name);
        // As the settings file keeps it: shift schedules are written on the 24-hour clock.
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
        edit->setAccessibleName(accessibleName);
        return edit;
    };

    lblTrayReminders = rows.heading("lblTrayReminders", tr("Tray and reminders"));
    addRowSwitch(lblTray, swTray, "lblTray", "swTray", tr("Show in the tray"), tr("Show in the tray"));
    swTray->setToolTip(tr("Keeps Tenvik in the tray when its window closes, so that its reminders come"));
    addRowSwitch(lblStartWithDesktop, swStartWithDesktop, "lblStartWithDesktop", "swStartWithDesktop",
                 tr("Start with the desktop"), tr("Start with the desktop"));
    swStartWithDesktop->setToolTip(tr("Starts Tenvik in the tray when you log in; needs Show in the tray"));

    int at = rows.next(2);
    lblRemindShifts = rows.label("lblRemindShifts", tr("Shift reminders"), at);
    cbRemindShifts = withName(new ComboBox(loSettings), "cbRemindShifts");
    cbRemindShifts->addItem(tr("No reminders"), static_cast<int>(ShiftReminderMode::Off));
    cbRemindShifts->addItem(tr("The evening before"), static_cast<int>(ShiftReminderMode::Evening));
    cbRemindShifts->addItem(tr("Hours before the shift"), static_cast<int>(ShiftReminderMode::Hours));
    cbRemindShifts->setAccessibleName(tr("Shift reminders"));
    SettingsRows::placeBelow(*cbRemindShifts, at);
    lblRemindShifts->setBuddy(cbRemindShifts);

    at = rows.next();
    //: The time of day the reminders of the evening before come
    lblShiftReminderTime = rows.label("lblShiftReminderTime", tr("Evening at"), at);
    teShiftReminderTime = addTimeField("teShiftReminderTime", tr("Time of the reminders the evening before"));
    teShiftReminderTime->setToolTip(
        tr("When the reminders of the evening before come: shifts, trades, leave and notes"));
    SettingsRows::placeBeside(*teShiftReminderTime, at, teShiftReminderTime->sizeHint().width());
    lblShiftReminderTime->setBuddy(teShiftReminderTime);

    at = rows.next();
    //: The time of day a shift starts
    lblShiftStart = rows.label("lblShiftStart", tr("Shift starts"), at);
    teShiftStart = addTimeField("teShiftStart", tr("Time a shift starts"));
    SettingsRows::placeBeside(*teShiftStart, at, teShiftStart->sizeHint().width());
    lblShiftStart->setBuddy(teShiftStart);

    at = rows.next();
    //: How many hours before the shift starts its reminder comes
    lblShiftReminderHours = rows.label("lblShiftReminderHours", tr("Hours before"), at);
    sbShiftReminderHours = withName(new QSpinBox(loSettings), "sbShiftReminderHours");
    sbShiftReminderHours->setRange(MinShiftReminderHours, MaxShiftReminderHours);
    sbShiftReminderHours->setValue(DefaultShiftReminderHours);
    sbShiftReminderHours->setAccessibleName(tr("Hours before the shift starts"));
    SettingsRows::placeBeside(*sbShiftReminderHours, at, sbShiftReminderHours->sizeHint().width());
    lblShiftReminderHours->setBuddy(sbShiftReminderHours);

    //: Above the switches of what the reminders tell of: trades, leave, paydays …
    lblRemindOf = rows.label("lblRemindOf", tr("Remind me of"), rows.next());
    addRowSwitch(lblRemindTrades, swRemindTrades, "lblRemindTrades", "swRemindTrades", tr("Trades"),
                 tr("Remind me of trades"));
    addRowSwitch(lblRemindLeave, swRemindLeave, "lblRemindLeave", "swRemindLeave", tr("Leave"),
                 tr("Remind me of leave"));
    addRowSwitch(lblRemindPaydays, swRemindPaydays, "lblRemindPaydays", "swRemindPaydays", tr("Paydays"),
                 tr("Remind me of paydays"));
    addRowSwitch(lblRemindPayPeriods, swRemindPayPeriods, "lblRemindPayPeriods", "swRemindPayPeriods",
                 tr("Pay Periods"), tr("Remind me of the first day of a pay period"));
    addRowSwitch(lblRemindNotes, swRemindNotes, "lblRemindNotes", "swRemindNotes", tr("Notes"),
                 tr("Remind me of notes"));
}

void TMainForm::buildHelpPage()
{
    tabHelp = addPage(*tabCtrl, "tabHelp", tr("Help"));

    rectHelp = addRectangle(tabHelp, "rectHelp", WhiteBackground);
    Fill(*tabHelp, rectHelp);
    tbHelp = withName(new QWidget(tabHelp), "tbHelp");
    dockIn(*tabHelp, tbHelp, Dock::Top, {}, ToolbarHeight);
    rectToolbar3 = addRectangle(tbHelp, "rectToolbar3", WhiteBackground);
    Fill(*tbHelp, rectToolbar3);
    lblToolbar3 = addTitle(*rectToolbar3, "lblToolbar3", QStringLiteral("Tenvik\u00AE"));
    sbBack3 = addBackButton(*lblToolbar3, "sbBack3");
    // The two pictures one above the other, each as wide as the page allows (never wider
    // than drawn), the page scrolling through them.
    auto* scroll = withName(new ScrollPage(tabHelp), "scHelp");
    Fill(*tabHelp, scroll);
    auto* pictures = withName(new QWidget, "loHelp");
    auto* column = new QVBoxLayout(pictures);
    column->setContentsMargins(PictureMargin, PictureMargin, PictureMargin, PictureMargin);
    column->setSpacing(PictureMargin);
    loadPictureResources();
    imgHelp = withName(new Image, "imgHelp");
    imgHelp->setPicture(helpPicturePathFor(m_environment.language));
    imgHelp->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgHelp->setAccessibleName(tr("Help picture"));
    imgHelp->setAccessibleDescription(
        tr("The Settings page with its controls labelled: Save, Shift Assignment, Show Paydays, Show RDO, "
           "Show Pay Periods, Crew Colors for A and B, RDO Color, Background, Leading / Trailing Color, Title, "
           "Show Entry Marks, Shift Length"));
    column->addWidget(imgHelp);
    imgHelpCalendar = withName(new Image, "imgHelpCalendar");
    imgHelpCalendar->setPicture(calendarHelpPicturePathFor(m_environment.language));
    imgHelpCalendar->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgHelpCalendar->setAccessibleName(tr("Key to the calendar"));
    imgHelpCalendar->setAccessibleDescription(
        tr("The Calendar page with its marks explained: day numbers in the A and B platoon colours, your RDO, "
           "paydays underlined, the RDO group and the first day of a pay period or of a work period in the corner "
           "of a day, the "
           "legend, the marks of your trades, leave, extra hours and notes, the status line, Today, the date field "
           "and the menu a right click opens"));
    column->addWidget(imgHelpCalendar);
    column->addStretch();
    scroll->setContent(pictures, [pictures](int width) { return pictures->heightForWidth(width); });
}

void TMainForm::buildAboutPage()
{
    tabAbout = addPage(*tabCtrl, "tabAbout", tr("About"));

    tbAbout = withName(new QWidget(tabAbout), "tbAbout");
    dockIn(*tabAbout, tbAbout, Dock::Top, {}, ToolbarHeight);
    rectToolbar4 = addRectangle(tbAbout, "rectToolbar4", BackgroundWithBorder);
    Fill(*tbAbout, rectToolbar4);
    lblToolbar4 = addTitle(*rectToolbar4, "lblToolbar4", QStringLiteral("Tenvik\u00AE"));
    sbBack4 = addBackButton(*lblToolbar4, "sbBack4");

    rectAbout = addRectangle(tabAbout, "rectAbout", BackgroundWithBorder);
    Fill(*tabAbout, rectAbout);
    // The text and the links scroll together when the window is lower than they need.
    auto* scroll = withName(new ScrollPage(rectAbout), "scAbout");
    Fill(*rectAbout, scroll);
    auto* content = withName(new QWidget, "loAbout");
    dockOf(*content);
    loLinks = withName(new QWidget(content), "loLinks");
    dockIn(*content, loLinks, Dock::Bottom, {}, LinksBandHeight);
    sbHelp1 = addLinkButton(*loLinks, "sbHelp1", issuesLinkCaption());
    dockIn(*loLinks, sbHelp1, Dock::Top, QMarginsF(LinkSideMargin, 12, LinkSideMargin, 0), 41);
    sbHelp2 = addLinkButton(*loLinks, "sbHelp2", supportLinkCaption());
    dockIn(*loLinks, sbHelp2, Dock::Bottom, QMarginsF(LinkSideMargin, 0, LinkSideMargin, 24), 41);
    lblAbout = addTitle(*content, "lblAbout", QString());
    // The long lines wrap short of the window's edges.
    lblAbout->setContentsMargins(PictureMargin, PictureMargin, PictureMargin, PictureMargin);
    // A faint watermark over the text: it must not take the clicks or the text selection.
    imgSextant = withName(new Image(content), "imgSextant");
    loadPictureResources();
    imgSextant->setPicture(SextantPicturePath);
    imgSextant->setOpacity(0.1);
    imgSextant->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgSextant->setAccessibleName(tr("Sextant"));
    Fill(*content, imgSextant, QMarginsF(PictureMargin, PictureMargin, PictureMargin, PictureMargin));
    scroll->setContent(content, [this](int width) { return lblAbout->heightForWidth(width) + LinksBandHeight; });
}

void TMainForm::bindHandlers()
{
    // The profile's widgets show the state and edit it: whatever sets them (the user, the
    // settings file at start-up) sets the state too.
    connect(cbPlt, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { m_state->group = text.toStdString(); });
    connect(edAgency, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_state->agencyText = text.toStdString(); });
    connect(swPaydays, &QAbstractButton::toggled, this, [this](bool on) { m_state->showPaydays = on; });
    connect(swDebitDays, &QAbstractButton::toggled, this, [this](bool on) { m_state->showDebitDays = on; });
    connect(swPayPeriods, &QAbstractButton::toggled, this, [this](bool on) { m_state->showPayPeriods = on; });
    connect(swEntryMarks, &QAbstractButton::toggled, this, [this](bool on) { m_state->showEntryMarks = on; });
    m_state->group = cbPlt->currentText().toStdString();
    m_state->agencyText = edAgency->text().toStdString();
    m_state->showPaydays = swPaydays->isChecked();
    m_state->showDebitDays = swDebitDays->isChecked();
    m_state->showPayPeriods = swPayPeriods->isChecked();
    m_state->showEntryMarks = swEntryMarks->isChecked();

    connect(tabCtrl, &QTabWidget::currentChanged, this, &TMainForm::tabCtrlChange);
    connect(bPrev, &QToolButton::clicked, this, &TMainForm::bPrevClick);
    connect(bNext, &QToolButton::clicked, this, &TMainForm::bNextClick);
    connect(bToday, &QPushButton::clicked, this, &TMainForm::bTodayClick);
    connect(deDate, &DateEdit::pickerOpened, this, &TMainForm::deDateOpenPicker);
    connect(deDate, &DateEdit::pickerClosed, this, &TMainForm::deDateClosePicker);
    connect(deDate, &DateEdit::returnPressed, this, &TMainForm::deDateKeyDown);
    connect(deDate, &DateEdit::textLeft, this, &TMainForm::deDateExit);
    for (int cell = 0; cell <= FirstUnclickableCell; ++cell) {
        Rectangle* rect = gR[static_cast<std::size_t>(cell)];
        connect(rect, &Rectangle::clicked, this, [this, rect] { gR00Click(rect); });
        connect(rect, &Rectangle::doubleClicked, this, [this, rect] { gR00DblClick(rect); });
    }
    connect(gloCal, &TapArea::longTapped, this, &TMainForm::gloCalGesture);
    for (StateColorButton* back : {sbBack2, sbBack3, sbBack4})
        connect(back, &QPushButton::clicked, this, &TMainForm::sbBack2Click);

    connect(bSave, &QPushButton::clicked, this, &TMainForm::bSaveClick);
    for (StateColorButton* button : {bAPlt, bBPlt, bXPlt, bLdTr, bBkGr})
        connect(button, &QPushButton::clicked, this, [this, button] { bAPltClick(button); });
    connect(ccbColor, &ComboBox::popupOpened, this, &TMainForm::ccbColorPopup);
    connect(ccbColor, &ComboBox::popupClosed, this, &TMainForm::ccbColorClosePopup);
    connect(dePPStart, &DateEdit::pickerOpened, this, &TMainForm::dePPStartOpenPicker);
    connect(dePPStart, &DateEdit::pickerClosed, this, &TMainForm::dePPStartClosePicker);
    connect(cbPlt, &ComboBox::popupClosed, this, &TMainForm::cbPltClosePopup);
    connect(loSettings, &TapArea::longTapped, this, &TMainForm::loSettingsGesture);
    connect(loSettings, &TapArea::doubleClicked, this, &TMainForm::loSettingsDblClick);
    connect(bPPStart, &QPushButton::clicked, this, &TMainForm::bPPStartClick);
    edAgency->installEventFilter(this);
    connect(sbHelp1, &QPushButton::clicked, this, &TMainForm::sbHelp1Click);
    connect(sbHelp2, &QPushButton::clicked, this, &TMainForm::sbHelp2Click);
    connect(cbWorkPeriodDays, &QComboBox::currentIndexChanged, this, &TMainForm::cbWorkPeriodDaysChange);
    connect(deWorkPeriodStart, &QDateEdit::dateChanged, this, &TMainForm::deWorkPeriodStartChange);
    connect(edOvertimeThreshold, &QLineEdit::editingFinished, this, &TMainForm::edOvertimeThresholdExit);
    connect(edHourlyRate, &QLineEdit::editingFinished, this, &TMainForm::edHourlyRateExit);
    connect(cbOvertimePremium, &QComboBox::currentIndexChanged, this, &TMainForm::cbOvertimePremiumChange);
    connect(edExtraMultiplier, &QLineEdit::editingFinished, this, &TMainForm::edExtraMultiplierExit);
    connect(edBaseGross, &QLineEdit::editingFinished, this, &TMainForm::edBaseGrossExit);
    const std::pair<Switch*, std::optional<bool> ReminderSettings::*> reminderSwitches[] = {
        {swTray, &ReminderSettings::tray},
        {swStartWithDesktop, &ReminderSettings::startWithDesktop},
        {swRemindTrades, &ReminderSettings::trades},
        {swRemindLeave, &ReminderSettings::leave},
        {swRemindPaydays, &ReminderSettings::paydays},
        {swRemindPayPeriods, &ReminderSettings::payPeriods},
        {swRemindNotes, &ReminderSettings::notes},
    };
    for (const auto& [sw, value] : reminderSwitches)
        connect(sw, &QAbstractButton::toggled, this, [this, member = value](bool on) { swTrayChange(member, on); });
    connect(cbRemindShifts, &QComboBox::currentIndexChanged, this, &TMainForm::cbRemindShiftsChange);
    connect(teShiftReminderTime, &QTimeEdit::timeChanged, this, &TMainForm::teShiftReminderTimeChange);
    connect(teShiftStart, &QTimeEdit::timeChanged, this, &TMainForm::teShiftStartChange);
    connect(sbShiftReminderHours, &QSpinBox::valueChanged, this, &TMainForm::sbShiftReminderHoursChange);

    // A right click passes the day cells by (they take the left button only) and reaches
    // the grid, which opens the menu; no day is selected and nothing is refreshed.
    connect(gloCal, &QWidget::customContextMenuRequested, this, &TMainForm::gloCalContextMenu);
    connect(miExportCalendar, &QAction::triggered, this, &TMainForm::miExportCalendarClick);
    connect(miPrintYear, &QAction::triggered, this, &TMainForm::miPrintYearClick);
    connect(miDayEntries, &QAction::triggered, this, &TMainForm::miDayEntriesClick);
    connect(miMyRecords, &QAction::triggered, this, &TMainForm::miMyRecordsClick);
}

} // namespace tenvik
