// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QIcon>
#include <QString>

namespace svgicon {

// An icon drawn from one of the program's SVG pictures. The picture is read
// when the icon is first drawn, once for each size, and then kept; the
// disabled and active looks are made from it by the style. Unlike an icon
// made from the file name, it needs no icon plugin and reads nothing while
// the window is being made.
QIcon fromFile(const QString& path);

}  // namespace svgicon
