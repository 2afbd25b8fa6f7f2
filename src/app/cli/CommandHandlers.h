/*
 * Declares the handlers the command table in Commands.cpp points at, one per row. Each takes a
 * parsed line and returns an exit status, or an error that runCommand reports with status 2.
 */
#pragma once

#include "app/cli/Commands.h"

namespace terravik::cli {

CommandResult runInfo(const CommandLine& line);
CommandResult runCheck(const CommandLine& line);
CommandResult runSaveAs(const CommandLine& line);
CommandResult runRender(const CommandLine& line);
CommandResult runDiversify(const CommandLine& line);
CommandResult runResize(const CommandLine& line);
CommandResult runExportPng(const CommandLine& line);
CommandResult runThumbnail(const CommandLine& line);
CommandResult runImportBmp(const CommandLine& line);
CommandResult runNew(const CommandLine& line);
CommandResult runGenerate(const CommandLine& line);

} // namespace terravik::cli
