#include "records/EntryMarks.h"

namespace tenvik::records {

EntryMarks EntryMarksOf(DayNumber day, std::span<const Entry> entries)
{
    EntryMarks marks;
    for (const Entry& entry : entries) {
        if (entry.day != day)
            continue;
        switch (entry.kind) {
        case EntryKind::Trade:
            marks.trade = true;
            break;
        case EntryKind::Leave:
            marks.leave = true;
            break;
        case EntryKind::Extra:
            marks.extra = true;
            break;
        case EntryKind::Note:
            marks.note = true;
            break;
        case EntryKind::PayStub:
            // Marked only when it differs from the paycheck expected, which the pay rules
            // of the settings tell (pay/).
            break;
        }
    }
    return marks;
}

} // namespace tenvik::records
