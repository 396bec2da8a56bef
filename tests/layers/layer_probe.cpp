// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one header each layer case names; see CMakeLists.txt.
#include LAYER_PROBE_HEADER
