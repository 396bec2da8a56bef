#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Quellivar developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes LINES lines of the shape (a+b)*c^2/d with random numerals of 1 to 12 digits,
some with a decimal point: the input of the quellivar-calc eval benchmark.
Usage: make_eval_input.py LINES > input.txt"""
import random
import sys

rng = random.Random(11)


def numeral():
    whole = str(rng.randint(1, 10 ** rng.randint(1, 8)))
    if rng.random() < 0.5:
        return whole + '.' + str(rng.randint(0, 10 ** rng.randint(1, 4)))
    return whole


count = int(sys.argv[1]) if len(sys.argv) > 1 else 200000
out = sys.stdout
for _ in range(count):
    out.write('(%s+%s)*%s^2/%s\n' % (numeral(), numeral(), numeral(), numeral()))
