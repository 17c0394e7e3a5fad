// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Some code the window system runs (drawing, fonts) leaves the upper halves
// of the processor's vector registers in use. On processors with AVX every
// ordinary floating-point instruction afterwards waits on them: measured on
// the build machine, the smart practice's scheduler took 90 ms for a history
// of 100,000 answers after a window had been made, against 6 ms before. One
// instruction (vzeroupper) lets them go; do it before long arithmetic. Does
// nothing on processors without AVX.
namespace cpu {

void releaseVectorRegisters();

}  // namespace cpu
