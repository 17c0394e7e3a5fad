// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/VectorRegisters.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace cpu {
namespace {

__attribute__((target("avx"))) void zeroUpperHalves() { _mm256_zeroupper(); }

}  // namespace

void releaseVectorRegisters() {
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) zeroUpperHalves();
}

}  // namespace cpu
#else
namespace cpu {
void releaseVectorRegisters() {}
}  // namespace cpu
#endif
