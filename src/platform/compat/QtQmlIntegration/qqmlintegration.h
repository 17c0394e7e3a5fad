// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Debian 12's Qt TextToSpeech header includes this header of Qt's QML
// integration for one macro, which only tells QML's type registration about
// the class; the development package does not bring the header along. The
// build uses this stand-in only where Qt's own header is missing: the macro
// adds nothing to the class for a C++ program that registers no QML types.
#ifndef QML_ELEMENT
#define QML_ELEMENT
#endif
