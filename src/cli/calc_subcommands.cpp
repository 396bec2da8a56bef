#include "cli/calc_subcommand.h"

#include "cli/calc_commands.h"

std::span<const CalcSubcommand> calcSubcommands()
{
    static const CalcSubcommand commands[] = {
        calcEvalCommand(),
        calcConvertCommand(),
        calcScalesCommand(),
        calcCategoriesCommand(),
        calcMolarMassCommand(),
        calcElementCommand(),
        calcElementsCommand(),
    };
    return commands;
}
