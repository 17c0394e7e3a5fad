// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FontWarmUp.h"

#ifdef VELOMARK_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

FontWarmUp::FontWarmUp() {
#ifdef VELOMARK_FONTCONFIG
    // fontconfig keeps one configuration for the process and makes it safely
    // from any thread; Qt's font database finds it made.
    try {
        thread_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: the font database reads the configuration itself.
    }
#endif
}
