/*
 * Writes and reads CSV. CsvField quotes a field only when it must and CsvRecord joins fields with
 * commas and ends them with CR LF; NeutraliseFormula and RestoreFormula add and strip an
 * apostrophe in front of spreadsheet formula starts. CsvReader walks the text once, skipping a
 * UTF-8 byte order mark, and Next returns one row at a time with the line it began on. The first
 * syntax error is kept and ends the rows.
 */
#include "records/Csv.h"

namespace tenvik::records {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool StartsFormula(std::string_view text)
{
    // The apostrophe counts too, so "'x" is stored as "''x" and RestoreFormula gives back "'x".
    return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' || text[0] == '\'');
}

} // namespace

std::string CsvField(std::string_view text)
{
    // Only a comma, quote, CR or LF forces quotes; say "hi" becomes "say ""hi""".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvRecord(const std::vector<std::string>& fields)
{
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += ',';
        record += CsvField(fields[i]);
    }
    record += "\r\n";
    return record;
}

std::string NeutraliseFormula(std::string_view text)
{
    return StartsFormula(text) ? "'" + std::string(text) : std::string(text);
}

std::string RestoreFormula(std::string_view text)
{
    // Strips one leading apostrophe whether or not NeutraliseFormula added it.
    return std::string(!text.empty() && text[0] == '\'' ? text.substr(1) : text);
}

CsvReader::CsvReader(std::string_view text) : m_text(text)
{
    if (m_text.starts_with(ByteOrderMark))
        m_pos = ByteOrderMark.size();
}

bool CsvReader::EndsLine(std::size_t pos) const
{
    // A CR ends a line only when no LF follows, so CR LF is counted once, at its LF.
    return m_text[pos] == '\n' || (m_text[pos] == '\r' && (pos + 1 == m_text.size() || m_text[pos + 1] != '\n'));
}

std::optional<CsvRow> CsvReader::Next()
{
    // Blank lines between records carry nothing.
    while (m_pos < m_text.size() && (m_text[m_pos] == '\r' || m_text[m_pos] == '\n')) {
        if (EndsLine(m_pos))
            ++m_line;
        ++m_pos;
    }
    // Once an error is kept, every later call returns nothing.
    if (m_error || m_pos >= m_text.size())
        return std::nullopt;

    CsvRow row;
    row.line = m_line;
    std::string field;
    // Keeps the error at the current line and gives Next its empty result.
    const auto fail = [&](CsvSyntax kind) {
        m_error = CsvSyntaxError{m_line, kind};
        return std::nullopt;
    };
    for (;;) {
        field.clear();
        if (m_pos < m_text.size() && m_text[m_pos] == '"') {
            ++m_pos;
            for (;;) {
                if (m_pos >= m_text.size()) {
                    // Named by the line the quote opened on, not the file's last.
                    m_line = row.line;
                    return fail(CsvSyntax::UnclosedQuote);
                }
                const char c = m_text[m_pos++];
                if (c == '"') {
                    // Two quotes in a row inside quotes are one literal quote.
                    if (m_pos < m_text.size() && m_text[m_pos] == '"') {
                        field += '"';
                        ++m_pos;
                        continue;
                    }
                    break;
                }
                // Line breaks inside quotes stay in the field and still advance the line count.
                if (EndsLine(m_pos - 1))
                    ++m_line;
                field += c;
            }
            // After the closing quote only a comma, a line end or the text's end may follow: "ab"c
            // fails.
            if (m_pos < m_text.size() && m_text[m_pos] != ',' && m_text[m_pos] != '\r' && m_text[m_pos] != '\n')
                return fail(CsvSyntax::TextAfterQuote);
        } else {
            while (m_pos < m_text.size() && m_text[m_pos] != ',' && m_text[m_pos] != '\r' && m_text[m_pos] != '\n') {
                // A quote inside an unquoted field is refused: a"b fails.
                if (m_text[m_pos] == '"')
                    return fail(CsvSyntax::QuoteInsideField);
                field += m_text[m_pos++];
            }
        }
        // Empty fields are kept: "a,,b" gives three fields and a trailing comma an empty last one.
        row.fields.push_back(field);
        if (m_pos < m_text.size() && m_text[m_pos] == ',') {
            ++m_pos;
            continue;
        }
        // The record's end: CR LF, LF, a lone CR, or the end of the text.
        if (m_pos < m_text.size())
            ++m_line;
        if (m_pos < m_text.size() && m_text[m_pos] == '\r')
            ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == '\n')
            ++m_pos;
        return row;
    }
}

} // namespace tenvik::records
