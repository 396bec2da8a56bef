// SPDX-FileCopyrightText: 2026 The Quellivar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory the program let go of leaves its resident size when it asks.

#include "platform/freed_memory.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QUELLIVAR_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QUELLIVAR_OWN_ALLOCATOR 1
#endif
#endif

namespace {

long residentKiB()
{
    std::ifstream status("/proc/self/statm");
    long size = 0, pages = 0;
    status >> size >> pages;
    return pages * (sysconf(_SC_PAGESIZE) / 1024);
}

// Blocks small enough for the heap (not mapped one by one), freed below a block that stays, so
// that the allocator cannot shrink its heap from the top and keeps the pages until asked.
TEST(FreedMemory, FreedHeapPagesLeaveTheResidentSize)
{
#if defined(QUELLIVAR_OWN_ALLOCATOR) || !defined(__GLIBC__)
    GTEST_SKIP() << "the heap is not glibc's";
#endif
    constexpr std::size_t blockSize = 16 * 1024;
    std::vector<char*> blocks;
    for (int i = 0; i < 512; ++i) {
        auto* block = static_cast<char*>(std::malloc(blockSize));
        ASSERT_NE(block, nullptr);
        for (std::size_t offset = 0; offset < blockSize; offset += 1024)
            static_cast<volatile char*>(block)[offset] = 1;
        blocks.push_back(block);
    }
    void* stays = std::malloc(64);
    for (char* block : blocks)
        std::free(block);
    const long before = residentKiB();
    platform::returnFreedMemory();
    EXPECT_LT(residentKiB(), before - 4096) << "8 MiB freed, resident before " << before << " KiB";
    std::free(stays);
}

}  // namespace
