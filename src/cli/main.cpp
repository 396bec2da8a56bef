#include "cli/calc_command.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCalc(QCoreApplication::arguments().mid(1), in, out, err);
}
