// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_command.h"

#include "cli/calc_arguments.h"
#include "cli/calc_subcommand.h"
#include "platform/bundle.h"

#include <QFileInfo>

namespace {

// Runs one quellivar-calc command line from its arguments to an exit status, and builds the help
// and version texts. runCalc() finds the command, has its arguments parsed against that command's
// options, then answers with an error, a text or the command's own run function. Results go to the
// output stream and problems to the error stream. The usage text is generated from the same
// command table that is searched, so a new entry there appears in the help by itself.
const QString kProgram = QStringLiteral("quellivar-calc");

// The options every command takes.
const CalcOption kCommonOptions[] = {
    {"-h, --help", nullptr, "show this help and exit"},
    {"--version", nullptr, "show the version and exit"},
};

// The four spaces are part of the term and count towards the column width: "--version" becomes 13
// characters, while "-h, --help" stays at 10.
QString optionTerm(const CalcOption& option)
{
    QString term = QLatin1StringView(option.name);
    if (option.valueName != nullptr)
        term += u'=' + QLatin1StringView(option.valueName);
    // Long options line up after the room of a short one, as in "-h, --help".
    return term.startsWith(QLatin1StringView("--")) ? QStringLiteral("    ") + term : term;
}

// "term  help", the help's own line breaks continuing in its column.
QString helpRow(const QString& term, int width, const char* help)
{
    // Two spaces before the term, its padded width, and two after it: with a width of 13,
    // continued lines start after 17 spaces.
    const QString indent(2 + width + 2, u' ');
    return QStringLiteral("  %1  %2\n")
        .arg(term, -width)
        .arg(QString::fromUtf8(help).replace(u'\n', u'\n' + indent));
}

}  // namespace

// Returns null for an unknown name. runCalc() keeps the pointer after this call, so the entries of
// calcSubcommands() must outlive it.
const CalcSubcommand* findCalcSubcommand(const QString& name)
{
    for (const CalcSubcommand& command : calcSubcommands()) {
        if (name == QLatin1StringView(command.name))
            return &command;
    }
    return nullptr;
}

QString calcUsage()
{
    QString synopses;
    QString commands;
    QString options;
    int commandWidth = 0;
    int optionWidth = 0;
    // Both widths must be final before the first row is written, hence a separate pass over the
    // commands ahead of the one that builds the text.
    for (const CalcSubcommand& command : calcSubcommands()) {
        commandWidth = std::max(commandWidth, int(qstrlen(command.name)));
        for (const CalcOption& option : command.options)
            optionWidth = std::max(optionWidth, int(optionTerm(option).size()));
    }
    for (const CalcOption& option : kCommonOptions)
        optionWidth = std::max(optionWidth, int(optionTerm(option).size()));

    for (const CalcSubcommand& command : calcSubcommands()) {
        QStringList lines;
        // A command with its own usage text gives one synopsis per line of it; otherwise the
        // synopsis is put together from the option table.
        if (command.usage) {
            for (const QString& usage : QString::fromUtf8(command.usage).split(u'\n'))
                lines << QLatin1StringView(command.name) + u' ' + usage;
        } else {
            QString line = QLatin1StringView(command.name);
            // The alignment spaces of optionTerm() are trimmed here, or they would show inside the
            // brackets.
            for (const CalcOption& option : command.options)
                line += QStringLiteral(" [") + optionTerm(option).trimmed() + u']';
            if (qstrlen(command.synopsis) != 0)
                line += u' ' + QLatin1StringView(command.synopsis);
            lines << line;
        }
        // Only the very first synopsis of all commands finds the text empty and gets "Usage:"; "
        // or: " is also six characters, so the program names line up.
        for (const QString& line : lines)
            synopses += QStringLiteral("%1 %2 %3\n")
                            .arg(synopses.isEmpty() ? QStringLiteral("Usage:") : QStringLiteral("  or: "), kProgram, line);
        commands += helpRow(QLatin1StringView(command.name), commandWidth, command.help);
        for (const CalcOption& option : command.options) {
            // All commands share one option list, so each row names its command. The joined bytes
            // are a temporary that lives until helpRow() has returned.
            options += helpRow(optionTerm(option), optionWidth,
                               (QByteArray(command.name) + ": " + option.help).constData());
        }
    }
    for (const CalcOption& option : kCommonOptions)
        options += helpRow(optionTerm(option), optionWidth, option.help);
    // arg() applies to this literal alone, not to the synopses before it, so a percent sign in a
    // command's text is left as it is.
    return synopses + QStringLiteral("  or:  %1 --help | --version\n").arg(kProgram)
           + QStringLiteral("Answers from the shell with Quellivar's arithmetic (38 significant digits), unit\n"
                            "tables and atomic weights.\n\nCommands:\n")
           + commands + QStringLiteral("\nOptions:\n") + options
           + QStringLiteral("\nOptions may stand before, between or after the operands. An argument that\n"
                            "starts with a single \"-\", such as \"-5\", is an operand; after \"--\" every\n"
                            "argument is.\n\n"
                            "Exit status: 0 on success, 1 when a value failed, 2 for a usage error.\n");
}

QString calcVersion()
{
    return QStringLiteral("%1 (Quellivar) %2\n"
                          "License GPL-3.0-or-later: GNU GPL version 3 or later.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(kProgram, QStringLiteral(QUELLIVAR_VERSION));
}

// Flushes at once, so the message is out before the caller goes on, and hands the status back so
// that callers can return the call itself.
int calcFailure(CalcStreams& streams, const QString& problem, int status)
{
    streams.err.write(kProgram + QStringLiteral(": ") + problem + u'\n');
    streams.err.flush();
    return status;
}

int calcUsageError(CalcStreams& streams, const QString& problem)
{
    return calcFailure(streams, problem + u'\n' + calcUsage(), kCalcUsageError);
}

namespace {

int writeText(CalcStreams& streams, const QString& text)
{
    streams.out.write(text);
    return kCalcSuccess;
}

}  // namespace

int runCalc(const QStringList& arguments, CalcStreams& streams)
{
    // Null stands for both an empty command line and an unknown first word; the two are told apart
    // only when the error is worded.
    const CalcSubcommand* command = arguments.isEmpty() ? nullptr : findCalcSubcommand(arguments.first());
    // Before a command, only --help and --version have a meaning.
    const CalcParse parsed = command != nullptr
                                 ? parseCalcArguments(arguments.mid(1), command->options, QLatin1StringView(command->name))
                                 : parseCalcArguments(arguments, {}, QString());
    int status = kCalcSuccess;
    // The order decides which answer wins: a wrong command line beats --help, and --help beats
    // --version. The unknown command comes after them, so an unknown word followed by --help still
    // prints the usage.
    if (!parsed.problem.isEmpty()) {
        status = calcUsageError(streams, parsed.problem);
    } else if (parsed.help) {
        status = writeText(streams, calcUsage());
    } else if (parsed.version) {
        status = writeText(streams, calcVersion());
    } else if (command == nullptr) {
        // The test for an empty list also guards first(), which must not be called on one.
        status = calcUsageError(streams, arguments.isEmpty()
                                             ? QStringLiteral("missing command")
                                             : QStringLiteral("unknown command \"%1\"").arg(arguments.first()));
    } else if (const QString folder = platform::Bundle::mainBundle().directory();
               command->needsBundle && !QFileInfo(folder).isDir()) {
        // Reached only by commands that need the tables; one that does not, such as eval, runs
        // without the data folder.
        status = calcFailure(streams, QStringLiteral("the data folder %1 is missing (it is looked for at "
                                                     "../share/quellivar beside the program)")
                                          .arg(folder));
    } else {
        status = command->run(parsed.arguments, streams);
    }
    // A short result is still in the buffer here, so failed() means something only after this
    // flush. A write failure then replaces even a successful status.
    streams.out.flush();
    if (streams.out.failed())
        return calcFailure(streams, QStringLiteral("cannot write to standard output"));
    return status;
}
