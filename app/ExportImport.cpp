/*
 * Reads an entries CSV, from a file or from standard input, bounded in size, then parses it and
 * imports it into the records file beside the saved settings, printing how many entries went in.
 * Each refusal goes through one message, "cannot import NAME: why", and ends with ExitFailure. A
 * parse problem is reported before the records file is opened, so a wrong file leaves the records
 * untouched.
 */
#include "app/ExportTasks.h"

#include "app/ExportRecords.h"
#include "app/ExportShared.h"
#include "app/TextOutput.h"
#include "bridge/FilePath.h"
#include "export/OutputFile.h"
#include "platform/UserFolders.h"
#include "records/EntriesCsv.h"
#include "records/EntryStore.h"
#include "records/RecordsFile.h"
#include "settings/SettingsFolder.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tenvik {

int Import(const ExportCommand& command, const ImportRequest& request, const Clock& clock)
{
    // The name that means standard output for the writers means standard input here.
    const bool fromInput = command.importName == QLatin1StringView(StandardOutputName);
    const QString shown =
        fromInput ? QCoreApplication::translate("tenvik-export", "standard input") : command.importName;
    const auto refuse = [&](const QString& why) {
        Say(ProgramName, QCoreApplication::translate("tenvik-export", "cannot import %1: %2").arg(shown, why));
        return ExitFailure;
    };
    // One byte past the bound tells a file too large from one just within it, and a
    // device or pipe that never ends (/dev/zero) is read no further.
    constexpr std::size_t Limit = records::MaxEntriesCsvBytes + 1;
    std::string text;
    // Reads in chunks of 1 MiB and never asks for more than is left before Limit, so text holds at
    // most Limit bytes.
    std::vector<char> buffer(std::size_t{1} << 20);
    if (fromInput) {
        // The loop ends at Limit, or when a read reaches the end of input and the stream fails;
        // the bytes that last read got, gcount, are still appended.
        while (text.size() < Limit && std::cin) {
            std::cin.read(buffer.data(), static_cast<std::streamsize>(std::min(buffer.size(), Limit - text.size())));
            text.append(buffer.data(), static_cast<std::size_t>(std::cin.gcount()));
        }
    } else {
        QFile file(command.importName);
        if (!file.open(QIODevice::ReadOnly)) {
            Say(ProgramName,
                QCoreApplication::translate("tenvik-export", "cannot read %1: %2").arg(shown, file.errorString()));
            return ExitFailure;
        }
        while (text.size() < Limit) {
            const qint64 got =
                file.read(buffer.data(), static_cast<qint64>(std::min(buffer.size(), Limit - text.size())));
            // A negative count is a read error; zero is the end of the file.
            if (got < 0) {
                Say(ProgramName,
                    QCoreApplication::translate("tenvik-export", "cannot read %1: %2").arg(shown, file.errorString()));
                return ExitFailure;
            }
            if (got == 0)
                break;
            text.append(buffer.data(), static_cast<std::size_t>(got));
        }
    }
    // Only a text that reached Limit is over the bound; the message gives the bound in MiB, the
    // byte count shifted right by 20.
    if (text.size() > records::MaxEntriesCsvBytes) {
        //: %1: the largest file an import takes, in mebibytes (64)
        return refuse(QCoreApplication::translate("tenvik-export",
                                                  "it is larger than %1 MiB, far larger than any entries file of "
                                                  "Tenvik; give a file that --entries-csv wrote")
                          .arg(records::MaxEntriesCsvBytes >> 20));
    }
    // The chunk buffer is freed before parsing, and the raw text once the entries are parsed, so
    // neither is held while the records file is opened and written.
    buffer = {};
    auto read = records::EntriesFromCsv(text);
    if (const auto* problem = std::get_if<records::CsvProblem>(&read))
        return refuse(CsvProblemText(*problem));
    const records::CsvEntries file = std::move(std::get<records::CsvEntries>(read));
    text = std::string();

    std::filesystem::path path;
    try {
        // Finding the settings folder can throw; the exception's message becomes the reason given.
        path = records::RecordsPathBeside(FindSettingsPath(RoamingConfigBase()));
    } catch (const std::exception& error) {
        return refuse(QString::fromLocal8Bit(error.what()));
    }
    auto opened = OpenRecordsFile(path, clock);
    // OpenRecordsFile yields nothing on failure, and Import then ends with ExitFailure without a
    // message of its own.
    if (!opened)
        return ExitFailure;
    try {
        // --add selects Add mode, otherwise IntoEmpty is used. A CsvProblem from the import, or an
        // exception from the store, is refused like a parse problem.
        const auto imported = records::ImportEntriesCsv(
            *opened->store, file, request.addToEntries ? records::ImportMode::Add : records::ImportMode::IntoEmpty);
        if (const auto* problem = std::get_if<records::CsvProblem>(&imported))
            return refuse(CsvProblemText(*problem));
        // The count drives the %n plural of the summary.
        const int n = static_cast<int>(std::get<std::size_t>(imported));
        Print(stdout,
              QCoreApplication::translate("tenvik-export", "%1: %n entry(s) imported into %2\n", nullptr, n)
                  .arg(shown, DisplayPathOf(path)));
    } catch (const std::exception& error) {
        return refuse(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}

} // namespace tenvik
