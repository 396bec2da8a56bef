#include "cli/calc_command.h"

#include "cli/calc_subcommand.h"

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
    QString help;
    bool first = true;
    for (const CalcSubcommand& command : calcSubcommands()) {
        const QLatin1StringView operands(command.synopsis);
        synopses += QStringLiteral("%1 quellivar-calc %2%3\n")
                        .arg(first ? QStringLiteral("Usage:") : QStringLiteral("      "),
                             QLatin1StringView(command.name),
                             operands.isEmpty() ? QString() : QStringLiteral(" [--] ") + operands);
        // The help text's own line breaks continue in the help column.
        help += QStringLiteral("  %1 %2\n")
                    .arg(QLatin1StringView(command.name), -12)
                    .arg(QString::fromUtf8(command.help).replace(u'\n', QStringLiteral("\n") + QString(15, u' ')));
        first = false;
    }
    return synopses + QStringLiteral("       quellivar-calc --help\n\n") + help
           + QStringLiteral("\nEverything after the command is an operand, so \"-5\" is an expression.\n"
                            "Exit status: 0 on success, 1 when a value failed, 2 for a usage error.\n");
}

QStringList calcOperands(QStringList arguments)
{
    if (!arguments.isEmpty() && arguments.first() == u"--")
        arguments.removeFirst();
    return arguments;
}

int calcFailure(CalcStreams& streams, const QString& problem, int status)
{
    streams.err.write(QStringLiteral("quellivar-calc: ") + problem + u'\n');
    streams.err.flush();
    return status;
}

int calcUsageError(CalcStreams& streams, const QString& problem)
{
    return calcFailure(streams, problem + u'\n' + calcUsage(), kCalcUsageError);
}

int runCalc(const QStringList& arguments, CalcStreams& streams)
{
    if (arguments.isEmpty())
        return calcUsageError(streams, QStringLiteral("missing command"));
    const QString& name = arguments.first();
    if (name == u"--help" || name == u"-h") {
        streams.out.write(calcUsage());
        streams.out.flush();
        return kCalcSuccess;
    }
    const CalcSubcommand* command = findCalcSubcommand(name);
    if (command == nullptr)
        return calcUsageError(streams, QStringLiteral("unknown command \"%1\"").arg(name));
    const int status = command->run(arguments.mid(1), streams);
    streams.out.flush();
    if (streams.out.failed())
        return calcFailure(streams, QStringLiteral("cannot write to standard output"));
    return status;
}
