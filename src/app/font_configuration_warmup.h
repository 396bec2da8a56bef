// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// Loads the system's font configuration (its files and font caches, about 5 ms) on a thread of
// its own while the main thread connects to the display. Qt's font database then finds it
// loaded when the first window measures text, instead of loading it on the main thread.
// The configuration library makes its loading safe against a second, concurrent load.
class FontConfigurationWarmup {
public:
    FontConfigurationWarmup();
    ~FontConfigurationWarmup();
    FontConfigurationWarmup(const FontConfigurationWarmup&) = delete;
    FontConfigurationWarmup& operator=(const FontConfigurationWarmup&) = delete;

    // Waits for the load to end (at once, when it has).
    void wait();
    // Waits for the load, then frees the configuration: for a program that ends before any
    // window measured text, so no font database took the configuration over.
    void release();

private:
    std::thread m_thread;
};
