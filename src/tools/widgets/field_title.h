// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// The name a message gives a field: the text of the form's label for it ("Initial pressure P1"),
// else its tooltip, else its object name.
QString titleOfField(const QWidget& field);
