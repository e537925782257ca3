// The user's own records of their days: the database opened at its first need, and the
// day's entries opened from the grid by a double-click, Enter or the context menu.
#include "bridge/FilePath.h"
#include "bridge/QtDate.h"
#include "bridge/QtText.h"
#include "core/Clock.h"
#include "pay/WorkPay.h"
#include "records/DatabaseError.h"
#include "records/RecordsFile.h"
#include "ui/CalendarState.h"
#include "ui/DayEntriesDialog.h"
#include "ui/Main.h"
#include "ui/MainUnit.h"
#include "ui/RecordsSummaryDialog.h"
#include "ui/widgets/DayCell.h"
#include "ui/widgets/Notice.h"
#include "ui/widgets/Tag.h"

#include <QDir>
#include <QMessageBox>
#include <QMetaObject>
#include <QSpinBox>

#include <exception>

namespace tenvik {

using namespace Main;

namespace {

QString nativePath(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(DisplayPathOf(path));
}

QString fileNameText(const std::filesystem::path& path)
{
    return DisplayPathOf(path.filename());
}

// Long enough to read: the user did not ask for this one.
constexpr std::chrono::milliseconds BackupNoticeDuration{12000};

} // namespace

records::EntryStore* TMainForm::recordsStore()
{
    if (m_records)
        return m_records.get();
    const std::filesystem::path path = records::RecordsPathBeside(m_state->SettingsPath);
    records::OpenedRecords opened;
    try {
        std::filesystem::create_directories(path.parent_path());
        opened = records::OpenRecords(path, m_state->TheClock->LocalTime());
    } catch (const std::exception& error) {
        //: %1 the records file, %2 why it could not be opened
        reportError(tr("Your records in %1 could not be opened: %2").arg(nativePath(path), FromStd(error.what())));
        return nullptr;
    }
    const records::OpenReport& report = opened.report;
    if (report.state == records::OpenReport::State::TooNew) {
        //: %1 the records file
        reportError(tr("Your records in %1 were written by a newer version of Tenvik. "
                       "This version leaves them as they are; please use the newer one.")
                        .arg(nativePath(path)));
        return nullptr;
    }
    sayBackupProblem(report.backupProblem);
    if (report.state == records::OpenReport::State::SetAside && !chooseAfterSetAside(*opened.store, report))
        return nullptr;
    m_records = std::move(opened.store);
    m_recordsUnreadable = false;
    return m_records.get();
}

bool TMainForm::chooseAfterSetAside(records::EntryStore& store, const records::OpenReport& report)
{
    const std::filesystem::path path = records::RecordsPathBeside(m_state->SettingsPath);
    //: %1 the damaged file, %2 the name it was set aside under
    const QString damaged = tr("Your records file %1 was damaged and could not be read. It was kept, "
                               "untouched, as %2, and a new, empty records file was started.")
                                .arg(nativePath(path), fileNameText(report.setAsidePath));
    QString question = damaged;
    if (!report.backups.empty()) {
        const QString backup = fileNameText(report.backups.front());
        //: %1 the backup file's name, which holds its date
        if (askYesNo(damaged + QStringLiteral("\n\n")
                     + tr("Restore your records from the newest backup, %1?").arg(backup))) {
            try {
                records::RestoreFromBackup(store, report.backups.front());
                return true;
            } catch (const std::exception& error) {
                //: %1 the backup file's name, %2 why it failed
                reportError(tr("The backup %1 could not be restored: %2").arg(backup, FromStd(error.what())));
                return false;
            }
        }
        question = tr("Your damaged records file stays as %1.").arg(fileNameText(report.setAsidePath));
    } else {
        question += u' ' + tr("There is no backup to restore.");
    }
    // Until the user says so, the empty file is neither shown nor backed up: the next start
    // asks again.
    if (!askYesNo(question + QStringLiteral("\n\n") + tr("Start again with empty records?"), false))
        return false;
    try {
        records::StartAfresh(store);
    } catch (const std::exception& error) {
        //: %1 the records file, %2 why it could not be opened
        reportError(tr("Your records in %1 could not be opened: %2").arg(nativePath(path), FromStd(error.what())));
        return false;
    }
    return true;
}

void TMainForm::sayBackupProblem(const std::string& problem)
{
    if (problem.empty())
        return;
    //: %1 why the copy could not be made, as the system says it
    lblNotice->showMessage(tr("Today's backup of your records could not be made: %1").arg(FromStd(problem)),
                           BackupNoticeDuration);
}

void TMainForm::readRecordsFromNowOn()
{
    m_readsRecords = true;
    refreshEntries(*this);
}

bool TMainForm::openRecordsIfThere()
{
    if (m_records)
        return true;
    if (m_recordsUnreadable)
        return false;
    // A file another window makes later is found at the next refresh: asking costs
    // one look at the folder.
    const std::filesystem::path path = records::RecordsPathBeside(m_state->SettingsPath);
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return false;
    records::SoundRecords found = records::OpenRecordsIfSound(path, m_state->TheClock->LocalTime());
    sayBackupProblem(found.backupProblem);
    if (!found.store) {
        m_recordsUnreadable = true;
        // Records set aside in an earlier run wait for the user's choice: asked at every
        // start, once the window is up, not in the middle of this refresh.
        if (found.awaitsChoice)
            QMetaObject::invokeMethod(this, &TMainForm::recordsStore, Qt::QueuedConnection);
        return false;
    }
    m_records = std::move(found.store);
    return true;
}

void TMainForm::readShownEntries()
{
    m_state->ShownEntries.clear();
    m_state->ShownPayStubs.clear();
    if (!m_records && (!m_readsRecords || !openRecordsIfThere()))
        return;
    const DayNumber first = m_state->CellDates.front();
    const DayNumber last = m_state->CellDates.back();
    try {
        m_state->ShownEntries = m_records->EntriesBetween(first, last);
        checkShownPayStubs(first, last);
    } catch (const std::exception&) {
        // The grid shows no marks; the day's entries say what is wrong when the user goes there.
        m_state->ShownEntries.clear();
        m_state->ShownPayStubs.clear();
    }
}

void TMainForm::checkShownPayStubs(DayNumber first, DayNumber last)
{
    std::vector<DayNumber> paydays;
    for (const records::Entry& entry : m_state->ShownEntries) {
        if (entry.kind == records::EntryKind::PayStub)
            paydays.push_back(entry.day);
    }
    // Most months hold no stub: the weeks before the grid are read only for one.
    if (paydays.empty())
        return;
    const std::vector<records::Entry> reaching = m_records->EntriesBetween(first - PayLookBack, last);
    const UserProfile profile = m_state->profile();
    const records::Hours shiftLength = records::Hours::Whole(spnShiftHours->value());
    for (const DayNumber payday : paydays) {
        if (const auto pay = PayOnPayday(payday, reaching, profile, shiftLength, m_state->workPay))
            m_state->ShownPayStubs.emplace(payday, *pay);
    }
}

std::vector<records::Entry> TMainForm::entriesForReminders(DayNumber first, DayNumber last)
{
    if (!openRecordsIfThere())
        return {};
    try {
        return m_records->EntriesBetween(first, last);
    } catch (const std::exception&) {
        // The shifts, paydays and pay periods still remind; the day's entries say what is
        // wrong when the user goes there.
        return {};
    }
}

void TMainForm::gR00DblClick(Rectangle* sender)
{
    const int cell = tagOf(*sender);
    if (cell < 0 || cell >= GridCellCount)
        return;
    // A day of a neighbouring month does nothing, as for a single click.
    if (!SameMonthNumber(m_state->CellDates[static_cast<std::size_t>(cell)], m_state->CurrentDate))
        return;
    m_state->CurrentDate = m_state->CellDates[static_cast<std::size_t>(cell)];
    openDayEntries();
}

void TMainForm::miDayEntriesClick()
{
    openDayEntries();
}

void TMainForm::openDayEntries()
{
    records::EntryStore* store = recordsStore();
    if (store == nullptr)
        return;
    const QString title =
        environment().longDateLocale.toString(DayNumberToQDate(m_state->CurrentDate), QLocale::LongFormat);
    DayEntriesDialog dialog(*store, m_state->CurrentDate, title, records::Hours::Whole(spnShiftHours->value()), this);
    if (m_environment.runDialog)
        m_environment.runDialog(dialog);
    else
        dialog.exec();
    RefreshAll(*this);
    remindersChanged();
}

void TMainForm::miMyRecordsClick()
{
    records::EntryStore* store = recordsStore();
    if (store == nullptr)
        return;
    RecordsSummaryDialog dialog(*store, windowProfile(*this), CalendarYear(m_state->CurrentDate),
                                TodayDate(*m_state->TheClock), spnShiftHours->value(), m_state->workPay, this);
    if (m_environment.runDialog)
        m_environment.runDialog(dialog);
    else
        dialog.exec();
    RefreshAll(*this);
    remindersChanged();
}

bool TMainForm::askYesNo(const QString& question, bool yesByDefault)
{
    if (m_environment.askYesNo)
        return m_environment.askYesNo(this, question);
    return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                 yesByDefault ? QMessageBox::Yes : QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace tenvik
