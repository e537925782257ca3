#pragma once

#include "records/Entry.h"
#include "records/EntryCheck.h"
#include "records/Hours.h"
#include "records/WorkPeriods.h"

#include <QString>

// The user's entries in words, in the language the program speaks: written once here for
// the window's lists, the day's description, the calendar file's events and the import's
// messages.
namespace tenvik {

// Hours as every text of the programs writes them ("7.5"), in the window as in the files.
QString HoursText(records::Hours hours);

// Money as every text of the programs writes it, with two places and no currency
// ("2345.67"), as the pay settings and the CSV files write it.
QString MoneyText(Money money);

// A kind of leave: "Sick leave".
QString LeaveName(records::LeaveKind kind);

// A kind of extra hours: "Callback".
QString ExtraName(records::ExtraKind kind);

// One entry in a line of a list, with its remark: "I worked for Dana Ruiz: 24 h".
QString EntryLine(const records::Entry& entry);

// One entry as a calendar event's title, short enough for a phone's month view:
// "Worked for Dana Ruiz (24 h)".
QString EntryTitle(const records::Entry& entry);

// The pay stub of a paycheck beside its expected gross: "Pay stub 2345.67, 120.00 less
// than expected", or "…, as expected" within a cent; the stub alone without an expected
// figure. pay holds a pay stub.
QString PayStubCheckText(const records::PayPeriodPay& pay);

// What is wrong with an entry, as a sentence: "The hours must be from 0 to 48."
QString EntryProblemText(records::EntryProblemKind kind);

} // namespace tenvik
