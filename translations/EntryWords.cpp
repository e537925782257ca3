#include "translations/EntryWords.h"

#include "bridge/QtText.h"

#include <QCoreApplication>

namespace tenvik {
namespace {

using records::Entry;
using records::EntryKind;

// The translators' context of the texts below.
class Entries {
    Q_DECLARE_TR_FUNCTIONS(Entries)
};

} // namespace

QString ExtraName(records::ExtraKind kind)
{
    return kind == records::ExtraKind::Overtime ? Entries::tr("Overtime") : Entries::tr("Callback");
}

QString HoursText(records::Hours hours)
{
    return FromStd(records::FormatHours(hours));
}

QString LeaveName(records::LeaveKind kind)
{
    switch (kind) {
    case records::LeaveKind::Vacation:
        return Entries::tr("Vacation");
    case records::LeaveKind::Sick:
        return Entries::tr("Sick leave");
    case records::LeaveKind::Compensatory:
        return Entries::tr("Compensatory time");
    case records::LeaveKind::Holiday:
        return Entries::tr("Holiday");
    case records::LeaveKind::Other:
        break;
    }
    return Entries::tr("Other leave");
}

QString EntryLine(const Entry& entry)
{
    QString line;
    const QString hours = HoursText(entry.hours);
    switch (entry.kind) {
    case EntryKind::Trade:
        line = entry.direction == records::TradeDirection::IWorkedForThem
            //: A trade: %1 the colleague, %2 the hours ("24")
            ? Entries::tr("I worked for %1: %2 h").arg(FromStd(entry.colleague), hours)
            //: A trade: %1 the colleague, %2 the hours ("24")
            : Entries::tr("%1 worked for me: %2 h").arg(FromStd(entry.colleague), hours);
        if (entry.paysBack)
            line += Entries::tr(" (pays back)");
        break;
    case EntryKind::Leave:
        //: Leave: %1 its kind ("Vacation"), %2 the hours
        line = Entries::tr("%1: %2 h").arg(LeaveName(entry.leave), hours);
        break;
    case EntryKind::Extra:
        line = entry.pay == records::ExtraPay::Paid
            //: Extra hours: %1 "Overtime" or "Callback", %2 the hours
            ? Entries::tr("%1: %2 h, paid").arg(ExtraName(entry.extra), hours)
            //: Extra hours: %1 "Overtime" or "Callback", %2 the hours
            : Entries::tr("%1: %2 h, banked").arg(ExtraName(entry.extra), hours);
        break;
    case EntryKind::Note:
        return Entries::tr("Note: %1").arg(FromStd(entry.text));
    }
    if (!entry.text.empty())
        line += QStringLiteral(" \u2014 ") + FromStd(entry.text);
    return line;
}

QString EntryTitle(const Entry& entry)
{
    const QString hours = HoursText(entry.hours);
    switch (entry.kind) {
    case EntryKind::Trade:
        return entry.direction == records::TradeDirection::IWorkedForThem
            //: A calendar event's title: %1 the colleague, %2 the hours ("24")
            ? Entries::tr("Worked for %1 (%2 h)").arg(FromStd(entry.colleague), hours)
            //: A calendar event's title: %1 the colleague, %2 the hours ("24")
            : Entries::tr("%1 worked for me (%2 h)").arg(FromStd(entry.colleague), hours);
    case EntryKind::Leave:
        //: A calendar event's title: %1 the kind of leave ("Vacation"), %2 the hours
        return Entries::tr("%1 (%2 h)").arg(LeaveName(entry.leave), hours);
    case EntryKind::Extra:
        //: A calendar event's title: %1 "Overtime" or "Callback", %2 the hours, %3 "paid" or "banked"
        return Entries::tr("%1 (%2 h, %3)")
            .arg(ExtraName(entry.extra), hours,
                 entry.pay == records::ExtraPay::Paid ? Entries::tr("paid") : Entries::tr("banked"));
    case EntryKind::Note:
        break;
    }
    return Entries::tr("Note");
}

QString EntryProblemText(records::EntryProblemKind kind)
{
    using records::EntryProblemKind;
    switch (kind) {
    case EntryProblemKind::HoursOutOfRange:
        return Entries::tr("The hours must be from 0 to 48.");
    case EntryProblemKind::DayOutOfRange:
        return Entries::tr("Entries can be kept for the years 1901 to 2060 only.");
    case EntryProblemKind::ControlCharacter:
        return Entries::tr("The text may not hold tabs, line breaks or other control characters.");
    case EntryProblemKind::InvalidText:
        return Entries::tr("The text holds characters that cannot be stored.");
    case EntryProblemKind::TextTooLong:
        return Entries::tr("The text is too long.");
    case EntryProblemKind::MissingColleague:
        return Entries::tr("A trade needs the colleague's name.");
    case EntryProblemKind::EmptyNote:
        return Entries::tr("A note needs some text.");
    case EntryProblemKind::PaysBackUnknown:
        return Entries::tr("The trade it pays back cannot be found.");
    case EntryProblemKind::PaysBackMismatch:
        return Entries::tr("A trade can only pay back an earlier trade the other way round with the same colleague.");
    case EntryProblemKind::NoSuchEntry:
        break;
    }
    return Entries::tr("The entry is no longer there.");
}

} // namespace tenvik
