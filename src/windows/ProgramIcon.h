// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/SvgIcon.h"

// The program's icon, which every window of it shows.
inline QIcon programIcon() { return svgicon::fromFile(QStringLiteral(":/img/icon.svg")); }
