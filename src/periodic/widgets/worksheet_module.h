// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "periodic/widgets/worksheet/worksheet_output.h"

#include <QString>

// The program's module for SVG drawings and printing, in its folder beside the program's (in the
// build tree as once installed). Loaded on the first call that finds it and kept for the
// process's life; nullptr with the reason in error (as loadWorksheetOutput gives it) until then.
QXWorksheetOutput* worksheetOutput(QString* error);

// The module at path, or nullptr with the reason in error, a sentence for the user that a
// message completes ("…: <error>."); the fault is logged with the file's name.
QXWorksheetOutput* loadWorksheetOutput(const QString& path, QString* error);
