/*
 * A dialog that lists, adds, changes and deletes the stored entries of one day. The constructor
 * builds the widgets, lays them out, connects the handlers and then loads the day from the store.
 * reload refills the list and calls lstEntriesChange, which puts either the selected entry or a
 * fresh one into the form; showRows then hides the rows the chosen kind does not use. Add, Save
 * Changes and Delete each build their change with fieldsEntry and pass the store call to apply,
 * which shows any failure in the problem line; on success they reload and select the entry just
 * touched. m_entries matches the list's rows by index, so every row index is checked against its
 * size before use.
 */
#include "ui/DayEntriesDialog.h"

#include "bridge/QtText.h"
#include "core/Payday.h"
#include "records/DatabaseError.h"
#include "records/EntryStore.h"
#include "records/IsoDay.h"
#include "translations/EntryWords.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tenvik {

using records::Entry;
using records::EntryKind;

namespace {

std::string toStd(const QString& text)
{
    return text.toStdString();
}

// Either decimal mark is taken; the records keep a dot.
QString withDot(const QLineEdit& field)
{
    // For example " 10,5 " becomes "10.5" before the hours or money parser sees it.
    return field.text().trimmed().replace(u',', u'.');
}

template<typename Enum>
Enum selectedData(const QComboBox& box)
{
    // The box's item data was stored as an int by addItem. A box with no current item gives an
    // invalid QVariant, whose toInt is 0.
    return static_cast<Enum>(box.currentData().toInt());
}

template<typename Enum>
void selectData(QComboBox& box, Enum value)
{
    // findData returns -1 when no item carries the value, so the first item is chosen instead of
    // an empty selection. For example, a pay stub shown on a day whose cbKind has no "Pay stub"
    // item lands on "Trade".
    box.setCurrentIndex(std::max(0, box.findData(static_cast<int>(value))));
}

} // namespace

DayEntriesDialog::DayEntriesDialog(records::EntryStore& store, DayNumber day, const QString& dayTitle,
                                   records::Hours shiftLength, QWidget* parent)
    : QDialog(parent), m_store(store), m_day(day), m_shiftLength(shiftLength)
{
    setObjectName(QStringLiteral("dlgDayEntries"));
    //: The title of the day's entries; %1 the date
    setWindowTitle(tr("Entries for %1").arg(dayTitle));

    buildFields();
    buildLayout();
    bindHandlers();

    // The widgets must exist before this call, because reload fills both the list and the form.
    // lstEntriesChange runs inside reload, so the dialog opens with the form already filled.
    reload(0);
    cbKind->setFocus();
}

void DayEntriesDialog::buildFields()
{
    lstEntries = new QListWidget(this);
    lstEntries->setObjectName(QStringLiteral("lstEntries"));
    lstEntries->setAccessibleName(tr("Entries of the day"));

    cbKind = new QComboBox(this);
    cbKind->setObjectName(QStringLiteral("cbKind"));
    cbKind->addItem(tr("Trade"), static_cast<int>(EntryKind::Trade));
    cbKind->addItem(tr("Leave"), static_cast<int>(EntryKind::Leave));
    cbKind->addItem(tr("Extra hours"), static_cast<int>(EntryKind::Extra));
    cbKind->addItem(tr("Note"), static_cast<int>(EntryKind::Note));
    // A pay stub belongs to the payday it came with.
    if (IsPayday(m_day))
        cbKind->addItem(tr("Pay stub"), static_cast<int>(EntryKind::PayStub));

    cbDirection = new QComboBox(this);
    cbDirection->setObjectName(QStringLiteral("cbDirection"));
    cbDirection->addItem(tr("I worked for them (they owe me)"),
                         static_cast<int>(records::TradeDirection::IWorkedForThem));
    cbDirection->addItem(tr("They worked for me (I owe them)"),
                         static_cast<int>(records::TradeDirection::TheyWorkedForMe));

    edColleague = new QLineEdit(this);
    edColleague->setObjectName(QStringLiteral("edColleague"));
    QStringList names;
    for (const std::string& name : m_store.ColleagueNames())
        names << FromStd(name);
    // The names are read from the store once, when the dialog opens. A colleague first typed in
    // this dialog is not offered until it is opened again.
    auto* completer = new QCompleter(names, edColleague);
    completer->setObjectName(QStringLiteral("cmpColleague"));
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    edColleague->setCompleter(completer);

    cbLeave = new QComboBox(this);
    cbLeave->setObjectName(QStringLiteral("cbLeave"));
    for (const records::LeaveKind kind : records::AllLeaveKinds)
        cbLeave->addItem(LeaveName(kind), static_cast<int>(kind));

    cbExtra = new QComboBox(this);
    cbExtra->setObjectName(QStringLiteral("cbExtra"));
    for (const records::ExtraKind kind : {records::ExtraKind::Overtime, records::ExtraKind::Callback})
        cbExtra->addItem(ExtraName(kind), static_cast<int>(kind));

    cbPay = new QComboBox(this);
    cbPay->setObjectName(QStringLiteral("cbPay"));
    cbPay->addItem(tr("Paid"), static_cast<int>(records::ExtraPay::Paid));
    cbPay->addItem(tr("Banked as compensatory time"), static_cast<int>(records::ExtraPay::Banked));

    edHours = new QLineEdit(this);
    edHours->setObjectName(QStringLiteral("edHours"));

    cbPaysBack = new QComboBox(this);
    // Left empty here: refreshPaysBack fills it whenever an entry is shown or the trade's
    // direction or colleague changes.
    cbPaysBack->setObjectName(QStringLiteral("cbPaysBack"));

    edText = new QLineEdit(this);
    edText->setObjectName(QStringLiteral("edText"));

    edStubGross = new QLineEdit(this);
    edStubGross->setObjectName(QStringLiteral("edStubGross"));
    edStubOvertime = new QLineEdit(this);
    edStubOvertime->setObjectName(QStringLiteral("edStubOvertime"));
    edStubOvertime->setPlaceholderText(tr("If the stub shows it"));

    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    lblProblem->setStyleSheet(QStringLiteral("color: #B00020; font-weight: bold"));
    // Stays hidden until showProblem has something to say; apply hides it again after a change
    // succeeds.
    lblProblem->hide();
}

// The form's rows under the list, the problem line, and the buttons at the foot.
void DayEntriesDialog::buildLayout()
{
    // Kept as a member because showRows shows and hides rows through it by their field widget.
    m_form = new QFormLayout;
    m_form->addRow(tr("&Kind:"), cbKind);
    m_form->addRow(tr("&Trade:"), cbDirection);
    m_form->addRow(tr("&Colleague:"), edColleague);
    m_form->addRow(tr("&Leave:"), cbLeave);
    m_form->addRow(tr("&Extra:"), cbExtra);
    m_form->addRow(tr("&Pay:"), cbPay);
    m_form->addRow(tr("&Hours:"), edHours);
    m_form->addRow(tr("&Gross pay:"), edStubGross);
    m_form->addRow(tr("&Overtime pay:"), edStubOvertime);
    m_form->addRow(tr("Pays &back:"), cbPaysBack);
    m_form->addRow(tr("&Note:"), edText);

    bNew = new QPushButton(tr("Ne&w"), this);
    bNew->setObjectName(QStringLiteral("bNew"));
    bAdd = new QPushButton(tr("&Add"), this);
    bAdd->setObjectName(QStringLiteral("bAdd"));
    bUpdate = new QPushButton(tr("&Save Changes"), this);
    bUpdate->setObjectName(QStringLiteral("bUpdate"));
    bDelete = new QPushButton(tr("&Delete"), this);
    bDelete->setObjectName(QStringLiteral("bDelete"));
    bClose = new QPushButton(tr("Close"), this);
    bClose->setObjectName(QStringLiteral("bClose"));
    // Enter in a field adds or saves the entry; only Escape or Close leave.
    for (QPushButton* button : {bNew, bAdd, bUpdate, bDelete, bClose})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {bNew, bAdd, bUpdate, bDelete})
        buttons->addWidget(button);
    // The stretch pushes Close to the far edge, away from the buttons that change records.
    buttons->addStretch();
    buttons->addWidget(bClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lstEntries);
    layout->addLayout(m_form);
    layout->addWidget(lblProblem);
    layout->addLayout(buttons);
}

void DayEntriesDialog::bindHandlers()
{
    connect(lstEntries, &QListWidget::currentRowChanged, this, &DayEntriesDialog::lstEntriesChange);
    // Changing the kind only shows other rows. The values already typed in the other fields stay
    // as they are.
    connect(cbKind, &QComboBox::currentIndexChanged, this, &DayEntriesDialog::cbKindChange);
    // The candidates depend on the direction, so the list is rebuilt with "Nothing" chosen rather
    // than keeping a trade made the same way round.
    connect(cbDirection, &QComboBox::currentIndexChanged, this, [this] { refreshPaysBack(std::nullopt); });
    connect(edColleague, &QLineEdit::editingFinished, this, &DayEntriesDialog::edColleagueExit);
    connect(bNew, &QPushButton::clicked, this, &DayEntriesDialog::bNewClick);
    connect(bAdd, &QPushButton::clicked, this, &DayEntriesDialog::bAddClick);
    connect(bUpdate, &QPushButton::clicked, this, &DayEntriesDialog::bUpdateClick);
    connect(bDelete, &QPushButton::clicked, this, &DayEntriesDialog::bDeleteClick);
    connect(bClose, &QPushButton::clicked, this, &QDialog::accept);
    for (QLineEdit* field : {edColleague, edHours, edText, edStubGross, edStubOvertime}) {
        // The choice between saving and adding follows only whether a list row is current.
        connect(field, &QLineEdit::returnPressed, this, [this] {
            if (lstEntries->currentRow() >= 0)
                bUpdateClick();
            else
                bAddClick();
        });
    }
}

void DayEntriesDialog::reload(std::int64_t select)
{
    try {
        // If reading fails, the list is left empty and the error is shown in the problem line.
        m_entries = m_store.EntriesBetween(m_day, m_day);
    } catch (const records::DatabaseError& error) {
        m_entries.clear();
        showProblem(tr("The records could not be read: %1").arg(FromStd(error.what())));
    }
    // Blocking the list's signals stops clear and setCurrentRow from calling lstEntriesChange at
    // each step; it is called once at the end instead.
    const QSignalBlocker block(lstEntries);
    lstEntries->clear();
    int row = -1;
    for (const Entry& entry : m_entries) {
        // The row is taken before addItem, so count is the index the new item will get.
        if (entry.id == select)
            row = lstEntries->count();
        lstEntries->addItem(EntryLine(entry));
    }
    // The row stays -1 when no entry has the id select, and then no row is selected.
    lstEntries->setCurrentRow(row);
    lstEntriesChange();
}

void DayEntriesDialog::lstEntriesChange()
{
    const int row = lstEntries->currentRow();
    // A row index that is out of range counts as no selection, the same as -1.
    const bool selected = row >= 0 && row < static_cast<int>(m_entries.size());
    bUpdate->setEnabled(selected);
    bDelete->setEnabled(selected);
    if (selected) {
        showEntry(m_entries[static_cast<std::size_t>(row)]);
    } else {
        Entry fresh;
        // The fresh entry keeps the kind cbKind shows and starts from the shift's length, for
        // example 24 h.
        fresh.kind = static_cast<EntryKind>(cbKind->currentData().toInt());
        fresh.hours = m_shiftLength;
        showEntry(fresh);
    }
}

void DayEntriesDialog::showEntry(const Entry& entry)
{
    // Blocking these two keeps cbKindChange and the direction handler from running halfway through
    // filling the form. showEntry calls refreshPaysBack and showRows itself once, at the end.
    const QSignalBlocker blockKind(cbKind);
    const QSignalBlocker blockDirection(cbDirection);
    selectData(*cbKind, entry.kind);
    selectData(*cbDirection, entry.direction);
    selectData(*cbLeave, entry.leave);
    selectData(*cbExtra, entry.extra);
    selectData(*cbPay, entry.pay);
    edColleague->setText(FromStd(entry.colleague));
    // Notes carry no hours; the field shows the shift's length so that switching the kind to one
    // with hours starts from it.
    edHours->setText(entry.kind == EntryKind::Note ? HoursText(m_shiftLength) : HoursText(entry.hours));
    edText->setText(FromStd(entry.text));
    const bool stub = entry.kind == EntryKind::PayStub;
    edStubGross->setText(stub ? MoneyText(entry.stubGross) : QString());
    // The overtime field is empty when the stub has no overtime figure, which fieldsEntry reads
    // back as none.
    edStubOvertime->setText(stub && entry.stubOvertime ? MoneyText(*entry.stubOvertime) : QString());
    refreshPaysBack(entry.paysBack);
    showRows();
}

void DayEntriesDialog::cbKindChange()
{
    showRows();
}

// A trade shows direction, colleague and pays-back. Leave shows its kind. Extra hours show their
// kind and how they are paid. Hours are hidden for notes and pay stubs, and only pay stubs show
// the two amounts; the note row is always shown.
void DayEntriesDialog::showRows()
{
    const auto kind = selectedData<EntryKind>(*cbKind);
    const bool trade = kind == EntryKind::Trade;
    m_form->setRowVisible(cbDirection, trade);
    m_form->setRowVisible(edColleague, trade);
    m_form->setRowVisible(cbPaysBack, trade);
    m_form->setRowVisible(cbLeave, kind == EntryKind::Leave);
    m_form->setRowVisible(cbExtra, kind == EntryKind::Extra);
    m_form->setRowVisible(cbPay, kind == EntryKind::Extra);
    m_form->setRowVisible(edHours, kind != EntryKind::Note && kind != EntryKind::PayStub);
    m_form->setRowVisible(edStubGross, kind == EntryKind::PayStub);
    m_form->setRowVisible(edStubOvertime, kind == EntryKind::PayStub);
}

void DayEntriesDialog::edColleagueExit()
{
    // The current pays-back choice is kept if it is still a candidate for the new colleague. The
    // "Nothing" item carries no data, so it passes nullopt.
    refreshPaysBack(cbPaysBack->currentData().isValid() ? std::optional(cbPaysBack->currentData().toLongLong())
                                                        : std::nullopt);
}

// The trades this one may pay back: the same colleague's, the other way round, on this
// day or before.
void DayEntriesDialog::refreshPaysBack(std::optional<std::int64_t> selected)
{
    const QSignalBlocker block(cbPaysBack);
    cbPaysBack->clear();
    // The one item without data: fieldsEntry sees its invalid data and records no pays-back.
    cbPaysBack->addItem(tr("Nothing"));
    const std::string colleague = toStd(edColleague->text().trimmed());
    const auto direction = selectedData<records::TradeDirection>(*cbDirection);
    const int row = lstEntries->currentRow();
    // The selected entry's own id, so that a trade is never offered as paying back itself; it is 0
    // when no row is selected.
    const std::int64_t self =
        row >= 0 && row < static_cast<int>(m_entries.size()) ? m_entries[static_cast<std::size_t>(row)].id : 0;
    std::vector<Entry> trades;
    try {
        trades = m_store.AllTrades();
    } catch (const records::DatabaseError&) {
    }
    // The candidates are listed in the reverse of the order AllTrades returns them.
    for (auto it = trades.rbegin(); it != trades.rend(); ++it) {
        if (it->id == self || it->day > m_day || it->direction == direction || it->colleague != colleague)
            continue;
        //: An earlier trade to pay back: %1 its date, %2 the line that describes it
        cbPaysBack->addItem(tr("%1: %2").arg(FromStd(records::FormatIsoDay(it->day)), EntryLine(*it)),
                            QVariant::fromValue(static_cast<qlonglong>(it->id)));
    }
    // If the chosen trade is no longer a candidate, findData gives -1 and "Nothing" is chosen.
    if (selected) {
        const int index = cbPaysBack->findData(QVariant::fromValue(static_cast<qlonglong>(*selected)));
        cbPaysBack->setCurrentIndex(std::max(0, index));
    }
}

std::optional<Entry> DayEntriesDialog::fieldsEntry()
{
    // Every field is read whatever the kind; only the amounts the kind uses are parsed and
    // checked. The result goes through records::Normalised before it is returned.
    Entry entry;
    entry.day = m_day;
    entry.kind = selectedData<EntryKind>(*cbKind);
    entry.direction = selectedData<records::TradeDirection>(*cbDirection);
    entry.leave = selectedData<records::LeaveKind>(*cbLeave);
    entry.extra = selectedData<records::ExtraKind>(*cbExtra);
    entry.pay = selectedData<records::ExtraPay>(*cbPay);
    entry.colleague = toStd(edColleague->text().trimmed());
    entry.text = toStd(edText->text().trimmed());
    // Only a trade records a pays-back, and only when a real trade is chosen rather than
    // "Nothing".
    if (entry.kind == EntryKind::Trade && cbPaysBack->currentData().isValid())
        entry.paysBack = cbPaysBack->currentData().toLongLong();
    if (entry.kind == EntryKind::PayStub) {
        const auto gross = ParseMoney(toStd(withDot(*edStubGross)));
        // The overtime line is optional: an empty field is none.
        const QString overtimeText = withDot(*edStubOvertime);
        const auto overtime = overtimeText.isEmpty() ? std::nullopt : ParseMoney(toStd(overtimeText));
        if (!gross || (!overtimeText.isEmpty() && !overtime)) {
            showProblem(tr("An amount must be a number such as 2345.67."));
            (gross ? edStubOvertime : edStubGross)->setFocus();
            return std::nullopt;
        }
        entry.stubGross = *gross;
        entry.stubOvertime = overtime;
    } else if (entry.kind != EntryKind::Note) {
        const auto hours = records::ParseHours(toStd(withDot(*edHours)));
        if (!hours) {
            showProblem(tr("The hours must be a number such as 24 or 10.5."));
            edHours->setFocus();
            return std::nullopt;
        }
        entry.hours = *hours;
    }
    return records::Normalised(entry);
}

void DayEntriesDialog::bNewClick()
{
    lblProblem->hide();
    // When a row was selected, clearing it reaches lstEntriesChange through currentRowChanged,
    // which shows a fresh entry of the current kind.
    lstEntries->setCurrentRow(-1);
    cbKind->setFocus();
}

void DayEntriesDialog::bAddClick()
{
    const auto entry = fieldsEntry();
    if (!entry)
        return;
    // Set inside the lambda from the store's result; it is used only when apply succeeds, so that
    // reload selects the new entry.
    std::int64_t added = 0;
    if (apply([&] {
            const records::AddResult result = m_store.Add(*entry);
            added = result.id;
            return result.problem;
        }))
        reload(added);
}

void DayEntriesDialog::bUpdateClick()
{
    const int row = lstEntries->currentRow();
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return;
    auto entry = fieldsEntry();
    if (!entry)
        return;
    // fieldsEntry builds an entry without an id, so the selected row's id is what tells Update
    // which record to change.
    entry->id = m_entries[static_cast<std::size_t>(row)].id;
    if (apply([&] { return m_store.Update(*entry); }))
        reload(entry->id);
}

void DayEntriesDialog::bDeleteClick()
{
    const int row = lstEntries->currentRow();
    if (row < 0 || row >= static_cast<int>(m_entries.size()))
        return;
    const std::int64_t id = m_entries[static_cast<std::size_t>(row)].id;
    // After a delete no row is selected, so the form shows a fresh entry.
    if (apply([&] { return m_store.Remove(id); }))
        reload(0);
}

// A DatabaseError thrown by the store call and a problem it returns both end up in the problem
// line and give false. The callers reload only on true, so after a failure the user's typed fields
// stay in place.
bool DayEntriesDialog::apply(const std::function<std::optional<records::EntryProblem>()>& change)
{
    std::optional<records::EntryProblem> problem;
    try {
        problem = change();
    } catch (const records::DatabaseError& error) {
        showProblem(tr("The records could not be written: %1").arg(FromStd(error.what())));
        return false;
    }
    if (problem) {
        showProblem(EntryProblemText(problem->kind));
        return false;
    }
    lblProblem->hide();
    return true;
}

void DayEntriesDialog::showProblem(const QString& text)
{
    lblProblem->setText(text);
    // Given the message as its accessible name as well, so that screen readers read out the
    // problem itself.
    lblProblem->setAccessibleName(text);
    lblProblem->show();
}

} // namespace tenvik
