// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/calc_io.h"

#include <QStringList>

// The quellivar-calc command line over the main bundle's tables. arguments excludes the
// program name. Returns the exit status: 0 on success, 1 when an evaluation or conversion
// failed, 2 for a usage error.
int runCalc(const QStringList& arguments, CalcStreams& streams);
