// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ctime>

// Processor time used so far, in milliseconds, by the calling thread and by the whole process
// (every thread, the dynamic loader's work before main included). The start-up trace sets them
// beside the wall-clock time of the first frame: what the main thread did not spend computing
// it spent waiting.
inline double cpuMilliseconds(clockid_t clock)
{
    timespec used{};
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

inline double threadCpuMilliseconds()
{
    return cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
}

inline double processCpuMilliseconds()
{
    return cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
}
