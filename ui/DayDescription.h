#pragma once

#include "core/DayMarks.h"
#include "core/DayNumber.h"
#include "core/Rotation.h"
#include "records/Entry.h"
#include "settings/Color.h"
#include "ui/PayStubChecks.h"

#include <QLocale>
#include <QString>

#include <span>

// A day of the grid in words, for screen readers and for anyone who cannot tell the
// colours apart.
namespace tenvik::Main {

// What a description says beside the day's own facts: whose long dates it speaks, which
// day is today, and whether paydays are said (they are while the grid shows them).
struct DaySpeech {
    QLocale longDates;
    DayNumber today = 0;
    bool paydaysShown = false;
};

// The date in the user's language, then only what applies, in this order: "today", the
// platoon on duty, "your RDO", the RDO group, "payday" (while paydays are shown), the
// pay period that begins and the work period that begins (while work periods are on),
// then each of the user's entries on the day as the day's entries list them, a long note
// or remark cut short, and a pay stub beside the paycheck expected where payStubs has its
// payday ("Pay stub 2345.67, 120.00 less than expected"). For example "Tuesday, 17 January
// 2012, A platoon, your RDO, RDO group A1, Vacation: 24 h". The entries are said whether
// or not the grid shows their marks.
// marks are the day's for the user (marksOf); entries and payStubs may hold other days' too.
QString dayDescription(const DaySpeech& speech, DayNumber date, const DayMarks& marks,
                       std::span<const records::Entry> entries, const PayStubChecks& payStubs = {});

// A note or remark as a description says it: whole up to about sixty characters, else
// cut at a word's end before them with "…".
QString shortenedForSpeech(const QString& text);

// A legend cell: "Legend: A platoon, Red", color being the platoon's.
QString legendDescription(ShiftCode platoon, TAlphaColor color);

} // namespace tenvik::Main
