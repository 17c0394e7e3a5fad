// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long the program takes to come up, as scripts/bench.sh measures it:
// with VELOMARK_FIRST_PAINT set in the environment, one line goes to
// standard output once a window is first painted and on the screen, naming
// the process's peak resident memory until then ("painted hwm_kb=46400").
// With the value "quit" the program then ends. Without the variable nothing
// is watched. The benchmark's bare window reports through the same code.
class QWidget;

namespace firstpaint {

void reportWhenPainted(QWidget* window);

}  // namespace firstpaint
