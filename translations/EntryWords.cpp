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

QString MoneyText(Money money)
{
    return FromStd(FormatMoney(money));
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
    case EntryKind::PayStub:
        line = entry.stubOvertime
            //: A pay stub: %1 its gross pay, %2 its overtime line ("2345.67", "120.00")
            ? Entries::tr("Pay stub: %1 gross, %2 overtime")
                  .arg(MoneyText(entry.stubGross), MoneyText(*entry.stubOvertime))
            //: A pay stub: %1 its gross pay ("2345.67")
            : Entries::tr("Pay stub: %1 gross").arg(MoneyText(entry.stubGross));
        break;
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
    case EntryKind::PayStub:
        //: A calendar event's title: %1 the pay stub's gross pay ("2345.67")
        return Entries::tr("Pay stub (%1)").arg(MoneyText(entry.stubGross));
    case EntryKind::Note:
        break;
    }
    return Entries::tr("Note");
}

QString PayStubCheckText(const records::PayPeriodPay& pay)
{
    //: %1 the gross pay of the pay stub the user recorded ("2345.67")
    const QString said = Entries::tr("Pay stub %1").arg(MoneyText(pay.payStub.value_or(Money{})));
    const std::optional<Money> difference = pay.Difference();
    if (!difference)
        return said;
    if (!pay.Differs())
        //: A pay stub that matches the paycheck expected to the cent: %1 "Pay stub 2345.67"
        return Entries::tr("%1, as expected").arg(said);
    if (difference->cents > 0)
        //: A pay stub beside the paycheck expected: %1 "Pay stub 2345.67", %2 the amount it is above
        return Entries::tr("%1, %2 more than expected").arg(said, MoneyText(*difference));
    //: A pay stub beside the paycheck expected: %1 "Pay stub 2345.67", %2 the amount it is below
    return Entries::tr("%1, %2 less than expected").arg(said, MoneyText(Money{} - *difference));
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
    case EntryProblemKind::NotPayday:
        return Entries::tr("A pay stub can only be recorded on a payday.");
    case EntryProblemKind::SecondPayStub:
        return Entries::tr("This payday has a pay stub already.");
    case EntryProblemKind::AmountOutOfRange:
        return Entries::tr("The gross must be more than 0 and less than 1000000, and the overtime no more than "
                           "the gross.");
    case EntryProblemKind::NoSuchEntry:
        break;
    }
    return Entries::tr("The entry is no longer there.");
}

} // namespace tenvik
