/*
 * Checks the command lines of the export program and of the window. ExportCommandLine.parse turns
 * arguments into either an ExportCommand or a UsageError whose message says what is wrong. An
 * ExportCommand holds an action, the file names and one request: a write, an import, a publish or
 * a next listing. WindowCommandLine does the same for the window's few options. Parse puts a
 * program name in front and fixes today, so ranges that start from today give set dates.
 */
#include "app/ExportCommandLine.h"
#include "app/WindowCommandLine.h"
#include "core/IsoDate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvik {
namespace {

using namespace Qt::StringLiterals;

// A fixed today keeps the defaults reproducible. A range with no --from starts here, --next counts
// from here, and a publish's default range is set around it.
const DayNumber Today = EncodeDate(2026, 12, 10);

// parse reads the list as argv is laid out, its first item the program's name, so one is put in
// front of the arguments.
std::variant<ExportCommand, UsageError> Parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("tenvik-export"));
    return ExportCommandLine().parse(arguments, Today);
}

// Gives the message of a refusal, or an empty text when the line parses. Tests that expect a line
// to be taken check for isEmpty.
QString ErrorOf(const QStringList& arguments)
{
    const auto parsed = Parse(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return error->message;
    return {};
}

TEST(ExportCommandLineTest, TakesEveryOptionInBothForms)
{
    // Alternates "--opt value" and "--opt=value" to show that both forms fill the same fields,
    // with "-" naming standard output.
    const auto parsed = Parse({u"--ics"_s, u"-"_s, u"--pdf=year.pdf"_s, u"--from"_s, u"2027-03-01"_s,
                               u"--to=2027-05-31"_s, u"--year"_s, u"2028"_s, u"--group"_s, u"b7"_s, u"--paper"_s,
                               u"letter"_s, u"--no-duty"_s, u"--no-rdo"_s, u"--no-paydays"_s, u"--no-pay-periods"_s});
    ASSERT_TRUE(std::holds_alternative<ExportCommand>(parsed)) << std::get<UsageError>(parsed).message.toStdString();
    const ExportCommand& command = std::get<ExportCommand>(parsed);
    EXPECT_EQ(command.action, ExportCommand::Action::Export);
    EXPECT_EQ(command.icsName, QStringLiteral("-"));
    EXPECT_EQ(command.pdfName, QStringLiteral("year.pdf"));
    ASSERT_TRUE(std::holds_alternative<WriteRequest>(command.request));
    const WriteRequest& written = std::get<WriteRequest>(command.request);
    EXPECT_EQ(FormatIsoDate(written.from), "2027-03-01");
    EXPECT_EQ(FormatIsoDate(written.to), "2027-05-31");
    EXPECT_EQ(written.year, 2028);
    // A group is taken in any case and stored in upper case, so b7 becomes B7.
    EXPECT_EQ(written.group, "B7");
    EXPECT_EQ(written.paper, Paper::Letter);
    // Each --no- switch clears its own kind, so all four are off here.
    EXPECT_FALSE(written.kinds.duty || written.kinds.rdo || written.kinds.payday || written.kinds.payPeriodStart);

    // The CSV files take "-" for standard output just as --ics does, and --with-entries sets
    // withEntries on the write request.
    const auto records =
        Parse({u"--entries-csv"_s, u"e.csv"_s, u"--pay-periods-csv=-"_s, u"--ics"_s, u"c.ics"_s, u"--with-entries"_s});
    ASSERT_TRUE(std::holds_alternative<ExportCommand>(records)) << std::get<UsageError>(records).message.toStdString();
    EXPECT_EQ(std::get<ExportCommand>(records).entriesCsvName, QStringLiteral("e.csv"));
    EXPECT_EQ(std::get<ExportCommand>(records).payPeriodsCsvName, QStringLiteral("-"));
    ASSERT_TRUE(std::holds_alternative<WriteRequest>(std::get<ExportCommand>(records).request));
    EXPECT_TRUE(std::get<WriteRequest>(std::get<ExportCommand>(records).request).withEntries);
    // The work periods of some days rather than a year, beside the pay periods.
    const auto work = Parse({u"--work-periods-csv"_s, u"w.csv"_s, u"--pay-periods-csv=p.csv"_s, u"--from"_s,
                             u"2027-01-01"_s, u"--to"_s, u"2027-03-31"_s});
    ASSERT_TRUE(std::holds_alternative<ExportCommand>(work)) << std::get<UsageError>(work).message.toStdString();
    EXPECT_EQ(std::get<ExportCommand>(work).workPeriodsCsvName, QStringLiteral("w.csv"));
    ASSERT_TRUE(std::holds_alternative<WriteRequest>(std::get<ExportCommand>(work).request));
    const WriteRequest& workRequest = std::get<WriteRequest>(std::get<ExportCommand>(work).request);
    // Naming the work-periods file sets its flag in files, and giving --from and --to sets
    // rangeGiven.
    EXPECT_TRUE(workRequest.files.workPeriodsCsv);
    EXPECT_TRUE(workRequest.rangeGiven);
    EXPECT_EQ(FormatIsoDate(workRequest.to), "2027-03-31");
    // An import is a request of its own kind; --add sets addToEntries.
    const auto import = Parse({u"--import-csv"_s, u"old.csv"_s, u"--add"_s});
    ASSERT_TRUE(std::holds_alternative<ExportCommand>(import));
    EXPECT_EQ(std::get<ExportCommand>(import).importName, QStringLiteral("old.csv"));
    ASSERT_TRUE(std::holds_alternative<ImportRequest>(std::get<ExportCommand>(import).request));
    EXPECT_TRUE(std::get<ImportRequest>(std::get<ExportCommand>(import).request).addToEntries);

#ifndef _WIN32
    // A publish covers the quarter before today's to the end of next year unless told.
    const auto publish = Parse({u"--publish"_s, u"feeds"_s, u"--base-url=https://calendar.example.org/shifts"_s,
                                u"--agency"_s, u"Velmora Fire"_s, u"--pay-period-start"_s, u"2027-01-03"_s});
    ASSERT_TRUE(std::holds_alternative<ExportCommand>(publish)) << std::get<UsageError>(publish).message.toStdString();
    EXPECT_EQ(std::get<ExportCommand>(publish).publishName, QStringLiteral("feeds"));
    ASSERT_TRUE(std::holds_alternative<PublishRequest>(std::get<ExportCommand>(publish).request));
    const PublishRequest& published = std::get<PublishRequest>(std::get<ExportCommand>(publish).request);
    // The base URL is stored with a trailing slash added.
    EXPECT_EQ(published.baseUrl, "https://calendar.example.org/shifts/");
    EXPECT_EQ(published.agency, "Velmora Fire");
    EXPECT_EQ(published.payPeriodStart, EncodeDate(2027, 1, 3));
    // Today falls in the quarter starting 2026-10-01, so the quarter before it starts 2026-07-01,
    // and next year ends 2027-12-31.
    EXPECT_EQ(FormatIsoDate(published.from), "2026-07-01");
    EXPECT_EQ(FormatIsoDate(published.to), "2027-12-31");
#endif

    // Help and version win over everything else, mistakes included.
    for (const QStringList& arguments :
         {QStringList{u"--help"_s}, QStringList{u"--ics"_s, u"a"_s, u"-h"_s, u"--colour"_s}}) {
        // The second list has an unknown option after -h, yet still gives Help.
        const auto help = Parse(arguments);
        ASSERT_TRUE(std::holds_alternative<ExportCommand>(help));
        EXPECT_EQ(std::get<ExportCommand>(help).action, ExportCommand::Action::Help);
    }
    // -v is the short form of the version request.
    const auto version = Parse({u"-v"_s});
    ASSERT_TRUE(std::holds_alternative<ExportCommand>(version));
    EXPECT_EQ(std::get<ExportCommand>(version).action, ExportCommand::Action::Version);
}

TEST(ExportCommandLineTest, SaysWhatIsWrong)
{
    struct Case {
        QStringList arguments;
        // Holds a part of the expected message, which the refusal must contain. After a message's
        // full form is checked once, a case may give only its start.
        const char* message;
    };
    // With only --to given, the range starts today, hence "2026-12-10 to 2020-01-01". A --next
    // count must be a whole number from 1 to 366: signs, trailing letters and a number too large
    // for any int are all refused. Names that lead to one file, whether "-" twice or "./same"
    // beside "same", are refused. The publish cases differ by platform.
    const Case cases[] = {
        {{},
         "nothing to do: give --ics FILE, --pdf FILE, --entries-csv FILE, --pay-periods-csv FILE, "
         "--work-periods-csv FILE, --import-csv FILE, --publish FOLDER or --next"},
        {{u"--year"_s, u"2027"_s}, "nothing to do"},
        // What comes next: a number of days, on standard output, from today.
        {{u"--next"_s, u"0"_s}, "--next: '0' is not a number of days from 1 to 366"},
        {{u"--next"_s, u"367"_s}, "--next: '367' is not a number of days"},
        {{u"--next"_s, u"-3"_s}, "--next: '-3' is not a number of days"},
        {{u"--next=+7"_s}, "--next: '+7' is not a number of days"},
        {{u"--next"_s, u"7x"_s}, "--next: '7x' is not a number of days"},
        {{u"--next"_s, u"99999999999"_s}, "--next: '99999999999' is not a number of days"},
        {{u"--next="_s}, "--next needs a number of days (1 to 366)"},
        {{u"--next"_s, u"3"_s, u"--next"_s}, "--next is given twice"},
        {{u"--next"_s, u"7"_s, u"8"_s}, "unexpected argument '8'; see --help"},
        {{u"--next"_s, u"--ics"_s, u"a"_s},
         "--next prints what comes next on standard output; run it without files to write, --import-csv or "
         "--publish"},
        {{u"--entries-csv"_s, u"-"_s, u"--next"_s}, "--next prints what comes next on standard output"},
        {{u"--next"_s, u"--import-csv"_s, u"e.csv"_s}, "--next prints what comes next on standard output"},
        {{u"--publish"_s, u"f"_s, u"--base-url"_s, u"https://h/"_s, u"--next"_s},
         "--next prints what comes next on standard output"},
        {{u"--next"_s, u"--from"_s, u"2027-01-01"_s},
         "--from does not go with --next, which looks ahead from today; leave --from out"},
        {{u"--next"_s, u"--to"_s, u"2027-01-01"_s}, "--to does not go with --next"},
        {{u"--next"_s, u"--year"_s, u"2027"_s}, "--year does not go with --next"},
        {{u"--next"_s, u"--paper"_s, u"a4"_s}, "--paper does not go with --next"},
        {{u"--next"_s, u"--with-entries"_s}, "--with-entries does not go with --next"},
        {{u"--next"_s, u"--add"_s}, "--add does not go with --next"},
        {{u"--next"_s, u"--base-url"_s, u"https://h/"_s}, "--base-url does not go with --next"},
        {{u"--ics"_s}, "--ics needs a file name (- for standard output)"},
        {{u"--ics"_s, u"--pdf"_s, u"y.pdf"_s}, "--ics needs a file name"},
        {{u"--ics="_s}, "--ics needs a file name"},
        {{u"--pdf"_s, u"y"_s, u"--group"_s}, "--group needs a group (RDO, A1 to A7, B1 to B7)"},
        {{u"--ics"_s, u"a"_s, u"--ics"_s, u"b"_s}, "--ics is given twice"},
        {{u"--pdf"_s, u"y"_s, u"--year"_s, u"2027"_s, u"--year"_s, u"2028"_s}, "--year is given twice"},
        {{u"--ics"_s, u"a"_s, u"--from"_s, u"2027-01-01"_s, u"--from"_s, u"2027-02-01"_s}, "--from is given twice"},
        {{u"--ics"_s, u"a"_s, u"--from"_s, u"2026-02-30"_s},
         "--from: '2026-02-30' is not a date; write it as yyyy-MM-dd"},
        {{u"--ics"_s, u"a"_s, u"--to"_s, u"2061-01-01"_s},
         "--to: 2061-01-01 is outside the calendar's range, 1901-01-01 to 2060-12-31"},
        {{u"--ics"_s, u"a"_s, u"--to"_s, u"2020-01-01"_s}, "the range ends before it begins: 2026-12-10 to 2020-01-01"},
        {{u"--pdf"_s, u"y"_s, u"--from"_s, u"2027-01-01"_s},
         "--from and --to set the days of --ics, --pay-periods-csv, --work-periods-csv or --publish; give one of "
         "them too"},
#ifdef _WIN32
        {{u"--publish"_s, u"f"_s, u"--base-url"_s, u"https://x/"_s}, "--publish is not available on Windows"},
#else
        {{u"--publish"_s, u"f"_s}, "--publish needs --base-url URL"},
        {{u"--publish"_s, u"f"_s, u"--base-url"_s, u"x"_s, u"--ics"_s, u"a"_s},
         "--publish writes a folder of its own; run it without other files to write"},
        // A publish writes every group's feeds whole: what shapes one's own calendar is refused.
        {{u"--publish"_s, u"f"_s, u"--base-url"_s, u"https://h/"_s, u"--group"_s, u"A1"_s},
         "--group does not go with --publish, which writes every group's feeds whole, for the days of --from and "
         "--to; leave --group out"},
        {{u"--publish"_s, u"f"_s, u"--no-duty"_s}, "--no-duty does not go with --publish"},
        {{u"--publish"_s, u"f"_s, u"--no-rdo"_s}, "--no-rdo does not go with --publish"},
        {{u"--publish"_s, u"f"_s, u"--no-paydays"_s}, "--no-paydays does not go with --publish"},
        {{u"--publish"_s, u"f"_s, u"--no-pay-periods"_s}, "--no-pay-periods does not go with --publish"},
        {{u"--publish"_s, u"f"_s, u"--year"_s, u"2027"_s}, "--year does not go with --publish"},
        {{u"--publish"_s, u"f"_s, u"--paper"_s, u"a4"_s}, "--paper does not go with --publish"},
        {{u"--publish"_s, u"f"_s, u"--base-url"_s, u"ftp://host/"_s},
         "--base-url: 'ftp://host/' is no web address; write it as https://host/path/"},
        {{u"--publish"_s, u"f"_s, u"--base-url"_s, u"https://host/a?b"_s}, "--base-url: 'https://host/a?b' is no"},
        {{u"--publish"_s, u"f"_s, u"--base-url"_s, u"https://h/"_s, u"--from"_s, u"2027-01-01"_s, u"--to"_s,
          u"2026-01-01"_s},
         "the range ends before it begins: 2027-01-01 to 2026-01-01"},
#endif
        {{u"--ics"_s, u"a"_s, u"--base-url"_s, u"https://h/"_s}, "--base-url goes with --publish FOLDER"},
        {{u"--publish"_s}, "--publish needs a folder"},
        {{u"--ics"_s, u"a"_s, u"--pay-period-start"_s, u"2027-13-01"_s},
         "--pay-period-start: '2027-13-01' is not a date"},
        {{u"--ics"_s, u"a"_s, u"--agency"_s}, "--agency needs a name"},
        {{u"--pdf"_s, u"y"_s, u"--with-entries"_s}, "--with-entries puts your entries into --ics; give --ics FILE too"},
        {{u"--entries-csv"_s, u"e.csv"_s, u"--add"_s}, "--add goes with --import-csv FILE"},
        {{u"--import-csv"_s, u"e.csv"_s, u"--pdf"_s, u"y"_s}, "--import-csv reads entries in; run it on its own"},
        {{u"--import-csv"_s}, "--import-csv needs a file name (- for standard input)"},
        {{u"--pay-periods-csv"_s}, "--pay-periods-csv needs a file name (- for standard output)"},
        {{u"--work-periods-csv"_s}, "--work-periods-csv needs a file name (- for standard output)"},
        {{u"--work-periods-csv"_s, u"w"_s, u"--work-periods-csv"_s, u"v"_s}, "--work-periods-csv is given twice"},
        {{u"--work-periods-csv"_s, u"w"_s, u"--import-csv"_s, u"e.csv"_s}, "--import-csv reads entries in"},
        {{u"--pay-periods-csv"_s, u"-"_s, u"--work-periods-csv"_s, u"-"_s},
         "--pay-periods-csv and --work-periods-csv name the same file, standard output; give each its own"},
        {{u"--entries-csv"_s, u"-"_s, u"--ics"_s, u"-"_s},
         "--ics and --entries-csv name the same file, standard output; give each its own"},
        {{u"--entries-csv"_s, u"e.csv"_s, u"--pay-periods-csv"_s, u"./e.csv"_s},
         "--entries-csv and --pay-periods-csv name the same file, e.csv; give each its own"},
        {{u"--pdf"_s, u"y"_s, u"--year"_s, u"27"_s}, "--year: 27 is outside the calendar's range, 1901 to 2060"},
        {{u"--pdf"_s, u"y"_s, u"--year"_s, u"2027x"_s}, "--year: '2027x' is not a year"},
        {{u"--pdf"_s, u"y"_s, u"--group"_s, u"C1"_s}, "--group: 'C1' is no group; use RDO, A1 to A7 or B1 to B7"},
        {{u"--pdf"_s, u"y"_s, u"--paper"_s, u"A5"_s}, "--paper: 'A5' is no paper size; use a4 or letter"},
        {{u"--pdf"_s, u"y"_s, u"--no-rdo=1"_s}, "--no-rdo"},
        {{u"--pdf"_s, u"y"_s, u"--colour"_s}, "unknown option '--colour'; see --help"},
        {{u"--pdf"_s, u"y"_s, u"-x"_s}, "unknown option '-x'; see --help"},
        {{u"--pdf"_s, u"y"_s, u"extra"_s}, "unexpected argument 'extra'; see --help"},
        {{u"--ics"_s, u"-"_s, u"--pdf"_s, u"-"_s},
         "--ics and --pdf name the same file, standard output; give each its own"},
        {{u"--ics"_s, u"same"_s, u"--pdf"_s, u"./same"_s},
         "--ics and --pdf name the same file, same; give each its own"},
    };
    // SCOPED_TRACE names the failing arguments, and the streamed text shows the message actually
    // given, which is empty when the line was taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        EXPECT_TRUE(ErrorOf(c.arguments).contains(QString::fromUtf8(c.message))) << ErrorOf(c.arguments).toStdString();
    }
}

// --next may stand without its number, wherever it stands; the entries' days run from
// today over that many days, today included. The profile's choices and the kinds left out
// go with it.
TEST(ExportCommandLineTest, NextTakesItsDaysOrTwoWeeks)
{
    // lastEntryDay is the last day of the entries, in ISO form.
    struct Case {
        QStringList arguments;
        const char* lastEntryDay;
    };
    // Without a number, --next covers 14 days, today included: 2026-12-10 + 13 is 2026-12-23. A
    // following --group is not taken as its number. 1 gives today alone, and 366 ends on
    // 2027-12-10, 365 days on, since 2027 is no leap year.
    const Case cases[] = {
        {{u"--next"_s}, "2026-12-23"},
        {{u"--next"_s, u"--group"_s, u"b3"_s}, "2026-12-23"},
        {{u"--group"_s, u"b3"_s, u"--next"_s}, "2026-12-23"},
        {{u"--next"_s, u"1"_s}, "2026-12-10"},
        {{u"--next=7"_s, u"--group=b3"_s}, "2026-12-16"},
        {{u"--next"_s, u"366"_s}, "2027-12-10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const auto parsed = Parse(c.arguments);
        ASSERT_TRUE(std::holds_alternative<ExportCommand>(parsed))
            << std::get<UsageError>(parsed).message.toStdString();
        ASSERT_TRUE(std::holds_alternative<NextRequest>(std::get<ExportCommand>(parsed).request));
        const NextRequest& request = std::get<NextRequest>(std::get<ExportCommand>(parsed).request);
        // today is the fixed Today, not the first day of any given range.
        EXPECT_EQ(FormatIsoDate(request.today), "2026-12-10");
        EXPECT_EQ(FormatIsoDate(request.lastDay), c.lastEntryDay);
        // NeedsRecords holds for each of these next requests.
        EXPECT_TRUE(NeedsRecords(request));
    }

    // Here a2 becomes A2, and --no-rdo and --no-pay-periods clear their kinds while duty and
    // paydays stay on.
    const auto chosen = Parse({u"--next"_s, u"--group"_s, u"a2"_s, u"--agency"_s, u"Velmora Fire"_s,
                               u"--pay-period-start"_s, u"2027-01-03"_s, u"--no-rdo"_s, u"--no-pay-periods"_s});
    ASSERT_TRUE(std::holds_alternative<ExportCommand>(chosen)) << std::get<UsageError>(chosen).message.toStdString();
    ASSERT_TRUE(std::holds_alternative<NextRequest>(std::get<ExportCommand>(chosen).request));
    const NextRequest& request = std::get<NextRequest>(std::get<ExportCommand>(chosen).request);
    EXPECT_EQ(request.group, "A2");
    EXPECT_EQ(request.payPeriodStart, EncodeDate(2027, 1, 3));
    EXPECT_TRUE(request.kinds.duty && request.kinds.payday);
    EXPECT_FALSE(request.kinds.rdo || request.kinds.payPeriodStart);
}

// After links are followed: a link to the calendar file is the calendar file.
TEST(ExportCommandLineTest, TheSameFileThroughALinkIsRefused)
{
#ifdef _WIN32
    GTEST_SKIP() << "QFile::link makes a shell shortcut (.lnk) on Windows, which no file call follows";
#endif
    // The link points at a file that does not exist yet, and the two names still count as one.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("year"));
    const QString link = folder.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_TRUE(ErrorOf({u"--ics"_s, file, u"--pdf"_s, link}).contains(QStringLiteral("name the same file")));
    // A different name in the same folder is taken.
    EXPECT_TRUE(ErrorOf({u"--ics"_s, file, u"--pdf"_s, folder.filePath(QStringLiteral("other"))}).isEmpty());
    // Parsing made no file while it compared the names.
    EXPECT_FALSE(QFile::exists(file));
}

TEST(WindowCommandLineTest, AnswersHelpAndVersionAndRefusesTheRest)
{
    // Turns either outcome into one text, the message or the action's number, so that each case is
    // a single EXPECT_EQ.
    const auto actionOf = [](const QStringList& arguments) {
        const auto parsed = WindowCommandLine().parse(QStringList{QStringLiteral("tenvik")} + arguments);
        if (const auto* error = std::get_if<WindowUsageError>(&parsed))
            return error->message;
        return QString::number(static_cast<int>(std::get<WindowCommand>(parsed).action));
    };
    EXPECT_EQ(actionOf({}), QString::number(static_cast<int>(WindowCommand::Action::Run)));
    EXPECT_EQ(actionOf({u"--help"_s}), QString::number(static_cast<int>(WindowCommand::Action::Help)));
    EXPECT_EQ(actionOf({u"--version"_s}), QString::number(static_cast<int>(WindowCommand::Action::Version)));
    EXPECT_EQ(actionOf({u"--colour"_s}), QStringLiteral("unknown option '--colour'; see --help"));
    // The window takes no file arguments.
    EXPECT_EQ(actionOf({u"file.ics"_s}), QStringLiteral("unexpected argument 'file.ics'; see --help"));

    // AsksForText reads argc and argv as main receives them. The value xcb after -platform is
    // passed over, so --version still asks for text, while a plain start or --tray does not.
    const char* textOnly[] = {"tenvik", "-platform", "xcb", "--version"};
    EXPECT_TRUE(WindowCommandLine::AsksForText(4, textOnly));
    const char* window[] = {"tenvik", "-platform", "xcb"};
    EXPECT_FALSE(WindowCommandLine::AsksForText(3, window));
    const char* inTray[] = {"tenvik", "--tray"};
    EXPECT_FALSE(WindowCommandLine::AsksForText(2, inTray));
}

TEST(WindowCommandLineTest, TrayAsksForAStartInTheTray)
{
    // True only for a Run command with startInTray set; a refusal counts as false.
    const auto startsInTray = [](const QStringList& arguments) {
        const auto parsed = WindowCommandLine().parse(QStringList{QStringLiteral("tenvik")} + arguments);
        const auto* command = std::get_if<WindowCommand>(&parsed);
        return command != nullptr && command->action == WindowCommand::Action::Run && command->startInTray;
    };
    EXPECT_TRUE(startsInTray({u"--tray"_s}));
    EXPECT_FALSE(startsInTray({}));
    // --tray takes no value, so "--tray=yes" does not start in the tray.
    EXPECT_FALSE(startsInTray({u"--tray=yes"_s}));
}

} // namespace
} // namespace tenvik
