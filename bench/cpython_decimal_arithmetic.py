#!/usr/bin/env python3
"""The floor the quellivar-calc eval benchmark is measured against: CPython's decimal module
doing only the arithmetic of each (a+b)*c^2/d line (38 digits, halves rounded away from zero);
reading the numerals and printing the results are left out of the timing.
Usage: cpython_decimal_arithmetic.py input.txt   (prints CPU nanoseconds per line)"""
import decimal
import re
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

best = None
for _ in range(3):
    start = time.process_time()
    for a, b, c, d in operands:
        (a + b) * (c * c) / d
    elapsed = time.process_time() - start
    best = elapsed if best is None else min(best, elapsed)
print('%.1f' % (best / len(operands) * 1e9))
