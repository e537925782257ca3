#pragma once

#include "app/ExportCommandLine.h"
#include "core/Clock.h"
#include "export/CommandLine.h"

#include <QString>

// The tasks of tenvik-export, one for each request the command line makes; each returns the
// program's exit status.
namespace tenvik {

// The calendar file, the printed year and the CSV files asked for, with a summary of each.
int WriteFiles(const ExportCommand& command, const WriteRequest& request, const Clock& clock);

// An entries CSV into the records: checked whole before the records are opened, so that
// a wrong file makes no folder and no database.
int Import(const ExportCommand& command, const ImportRequest& request, const Clock& clock);

// Every group's feeds and their page into the folder --publish named, in language.
int Publish(const ExportCommand& command, const PublishRequest& request, const QString& language);

// The coming days of the kinds asked for, one line each, on standard output.
int PrintNext(const NextRequest& request, const Clock& clock);

} // namespace tenvik
