// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Registers every calculator tool class with the tool registry under its class name, so the
// catalogue can create it. Call once at start-up, after registerFormBlockWidgets().
void registerQuellivarTools();
