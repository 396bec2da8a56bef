#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quellivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The floor the quellivar-calc eval benchmark is measured against: CPython's decimal module
doing only the arithmetic of each (a+b)*c^2/d line (38 digits, halves rounded away from zero);
reading the numerals and printing the results are left out of the timing.

Usage: cpython_decimal_arithmetic.py input.txt
         prints CPU nanoseconds per line (the best of three rounds)
       cpython_decimal_arithmetic.py input.txt output.txt PROGRAM [ARGUMENT...]
         alternates rounds of the arithmetic with runs of PROGRAM (standard input from
         input.txt, standard output to output.txt), so that each pair of figures is measured
         within a fraction of a second of each other on a machine whose speed drifts; prints
         each round's CPU nanoseconds per line for both and their ratio, then the median ratio."""
import decimal
import re
import resource
import statistics
import subprocess
import sys
import time

context = decimal.Context(prec=38, rounding=decimal.ROUND_HALF_UP, Emax=127, Emin=-128)
decimal.setcontext(context)
shape = re.compile(r'\((.*)\+(.*)\)\*(.*)\^2/(.*)')
operands = []
with open(sys.argv[1]) as lines:
    for line in lines:
        a, b, c, d = shape.match(line).groups()
        operands.append((decimal.Decimal(a), decimal.Decimal(b), decimal.Decimal(c), decimal.Decimal(d)))


def arithmetic_round():
    """CPU nanoseconds per line of one round of the arithmetic."""
    start = time.process_time()
    for a, b, c, d in operands:
        (a + b) * (c * c) / d
    return (time.process_time() - start) / len(operands) * 1e9


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def program_run(output, command):
    """CPU nanoseconds per line (user and system) of one run of the program, start-up included."""
    with open(sys.argv[1], 'rb') as stdin, open(output, 'wb') as stdout:
        before = children_cpu()
        subprocess.run(command, stdin=stdin, stdout=stdout, check=True)
        return (children_cpu() - before) / len(operands) * 1e9


if len(sys.argv) == 2:
    print('%.1f' % min(arithmetic_round() for _ in range(3)))
    sys.exit(0)

output, command = sys.argv[2], sys.argv[3:]
ratios = []
for _ in range(9):
    python_ns = arithmetic_round()
    program_ns = program_run(output, command)
    ratios.append(program_ns / python_ns)
    print('%.1f %.1f %.3f' % (program_ns, python_ns, program_ns / python_ns))
print('median %.3f' % statistics.median(ratios))
