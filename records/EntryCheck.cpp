/*
 * Checks an entry on its own, with no database. It tests the day and hours against their bounds,
 * checks both texts for valid UTF-8, control characters and length, and enforces the fields each
 * kind requires; a pay stub must also fall on a payday and have amounts in range. The checks run
 * in a fixed order, and the first failure is returned with the header's name for its field.
 */
#include "records/EntryCheck.h"

#include "core/DayNumber.h"
#include "core/Payday.h"
#include "platform/Utf8.h"

namespace tenvik::records {
namespace {

// Takes the position and byte length of one UTF-8 character. One byte is a control below 0x20 or
// at 0x7F; C2 80 to C2 9F are the C1 controls; E2 80 A8 and E2 80 A9 are the separators. A
// four-byte character is never a control.
bool IsControl(std::string_view text, std::size_t i, std::size_t length)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    if (length == 1)
        return byte(i) < 0x20 || byte(i) == 0x7F;
    // The C1 controls U+0080 to U+009F, and the line and paragraph separators U+2028/9.
    if (length == 2)
        return byte(i) == 0xC2 && byte(i + 1) <= 0x9F;
    return length == 3 && byte(i) == 0xE2 && byte(i + 1) == 0x80 && (byte(i + 2) == 0xA8 || byte(i + 2) == 0xA9);
}

std::optional<EntryProblem> CheckPayStub(const Entry& entry)
{
    if (!IsPayday(entry.day))
        return EntryProblem{EntryProblemKind::NotPayday, "date"};
    // The gross must lie strictly between zero and MaxStubAmount.
    if (entry.stubGross <= Money{} || entry.stubGross >= MaxStubAmount)
        return EntryProblem{EntryProblemKind::AmountOutOfRange, "stub_gross"};
    // The overtime is one line of the gross.
    if (entry.stubOvertime && (*entry.stubOvertime < Money{} || *entry.stubOvertime > entry.stubGross))
        return EntryProblem{EntryProblemKind::AmountOutOfRange, "stub_overtime"};
    return std::nullopt;
}

} // namespace

std::optional<EntryProblemKind> CheckText(std::string_view text)
{
    // The length is checked in bytes and first, so an overlong text is not scanned.
    if (text.size() > MaxTextBytes)
        return EntryProblemKind::TextTooLong;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8CharacterLength(text.substr(i));
        // A length of 0 is taken as bytes at i that start no UTF-8 character.
        if (length == 0)
            return EntryProblemKind::InvalidText;
        if (IsControl(text, i, length))
            return EntryProblemKind::ControlCharacter;
        i += length;
    }
    return std::nullopt;
}

std::optional<EntryProblem> CheckEntry(const Entry& entry)
{
    // The bounds come first, so a text problem is reported only for an entry whose day and hours
    // are valid.
    if (entry.day < MinViewDate || entry.day > MaxViewDate)
        return EntryProblem{EntryProblemKind::DayOutOfRange, "date"};
    if (entry.hours < Hours{} || entry.hours > MaxEntryHours)
        return EntryProblem{EntryProblemKind::HoursOutOfRange, "hours"};
    if (const auto problem = CheckText(entry.colleague))
        return EntryProblem{*problem, "colleague"};
    if (const auto problem = CheckText(entry.text))
        return EntryProblem{*problem, "text"};
    if (entry.kind == EntryKind::Trade && entry.colleague.empty())
        return EntryProblem{EntryProblemKind::MissingColleague, "colleague"};
    if (entry.kind == EntryKind::Note && entry.text.empty())
        return EntryProblem{EntryProblemKind::EmptyNote, "text"};
    // Only a trade may settle another, and never itself; whether the linked trade exists is left
    // to the database.
    if (entry.paysBack && (entry.kind != EntryKind::Trade || *entry.paysBack == entry.id))
        return EntryProblem{EntryProblemKind::PaysBackMismatch, "pays_back"};
    if (entry.kind == EntryKind::PayStub)
        return CheckPayStub(entry);
    return std::nullopt;
}

} // namespace tenvik::records
