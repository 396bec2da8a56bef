// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/font_configuration_warmup.h"

#include <fontconfig/fontconfig.h>

// Runs FcInit on a thread started by construction; release() joins it before FcFini, so the
// configuration is not freed during the load.
FontConfigurationWarmup::FontConfigurationWarmup() : m_thread([] { FcInit(); }) {}

FontConfigurationWarmup::~FontConfigurationWarmup()
{
    wait();
}

void FontConfigurationWarmup::wait()
{
    // False after the first join, which lets the destructor follow an earlier wait().
    if (m_thread.joinable())
        m_thread.join();
}

void FontConfigurationWarmup::release()
{
    wait();
    FcFini();
}
