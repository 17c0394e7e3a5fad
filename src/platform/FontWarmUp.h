// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <thread>

// Reads the system's font configuration on a thread of its own, so that the
// work is done while the application connects to the window system and the
// first window asks for its fonts without waiting for it. Made before the
// application object; wait() as soon as that is made, before anything asks
// for a font and before it can be destroyed (Qt's font database ends the
// configuration then, and would race the reading). Does nothing where the
// fonts are not found through fontconfig.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp() { wait(); }
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void wait() {
        if (thread_.joinable()) thread_.join();
    }

private:
    std::thread thread_;
};
