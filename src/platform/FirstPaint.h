// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long the program takes to come up, as scripts/bench.sh measures it:
// with VELOMARK_FIRST_PAINT set in the environment, one line goes to
// standard output once a window is first painted and on the screen, naming
// the process's peak resident memory until then ("painted hwm_kb=46400").
// With the value "quit" the program then ends, leaving undone the work
// that waits for the paint (whenPainted). Without the variable nothing
// is watched. The benchmark's bare window reports through the same code.
#include <functional>

class QWidget;

namespace firstpaint {

void reportWhenPainted(QWidget* window);

// Runs the work from the event loop once the window's first paint has
// reached the screen: for work the first sight of the window need not wait
// for. Of several, the one asked for last runs first.
void whenPainted(QWidget* window, std::function<void()> work);

}  // namespace firstpaint
