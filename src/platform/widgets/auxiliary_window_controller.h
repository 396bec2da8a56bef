// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;

namespace platform {

// The controller of one of the program's auxiliary windows (preferences, molar mass, periodic
// table, handbook): made once at start-up, it loads its window when first shown. main() hands
// each to the application controller under the command that opens it.
class AuxiliaryWindowController {
public:
    virtual ~AuxiliaryWindowController() = default;
    // Loads the window on first use and brings it to the front.
    virtual void showWindow(QObject* sender) = 0;
};

}  // namespace platform
