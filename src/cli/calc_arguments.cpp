// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/calc_arguments.h"

// Splits a command line into operands, option values and the requests for help or the version, in
// one pass from left to right. Values are stored under the option's name with its dashes, so a
// lookup must spell it the same way. A mistake doesn't stop the pass, so the caller must check the
// problem text before it uses the rest.
std::optional<QString> CalcArguments::value(const char* option) const
{
    const auto found = values.find(QLatin1StringView(option));
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

namespace {

const CalcOption* findOption(std::span<const CalcOption> options, const QString& name)
{
    for (const CalcOption& option : options) {
        if (name == QLatin1StringView(option.name))
            return &option;
    }
    return nullptr;
}

}  // namespace

CalcParse parseCalcArguments(const QStringList& arguments, std::span<const CalcOption> options,
                             const QString& commandName)
{
    CalcParse parsed;
    // Keeps the first problem only; later ones are dropped.
    const auto fail = [&parsed](const QString& problem) {
        if (parsed.problem.isEmpty())
            parsed.problem = problem;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == u"--") {
            parsed.arguments.operands += arguments.mid(i + 1);
            break;
        }
        if (argument == u"-h" || argument == u"--help") {
            parsed.help = true;
            continue;
        }
        if (argument == u"--version") {
            parsed.version = true;
            continue;
        }
        if (!argument.startsWith(QLatin1StringView("--"))) {
            parsed.arguments.operands.append(argument);
            continue;
        }
        // The cut is at the first '=': "--molar-mass=18" gives the name "--molar-mass" and the
        // value "18", and a further '=' stays in the value.
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = equals < 0 ? argument : argument.left(equals);
        const CalcOption* option = findOption(options, name);
        if (option == nullptr) {
            fail(commandName.isEmpty() ? QStringLiteral("unknown option \"%1\"").arg(name)
                                       : QStringLiteral("unknown option \"%1\" for %2").arg(name, commandName));
            continue;
        }
        if (parsed.arguments.values.count(name) != 0)
            fail(QStringLiteral("%1 given twice").arg(name));
        QString value;
        if (option->valueName == nullptr) {
            if (equals >= 0)
                fail(QStringLiteral("%1 takes no value").arg(name));
        } else if (equals >= 0) {
            value = argument.mid(equals + 1);
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken even when it starts with dashes; the increment keeps it
            // from being read again as an operand.
            value = arguments[++i];
        } else {
            fail(QStringLiteral("%1 needs a value").arg(name));
        }
        parsed.arguments.values.emplace(name, value);
    }
    return parsed;
}
