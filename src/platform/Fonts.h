// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QFont>
#include <QStringList>

// The window fonts, asked for by face name with installed fallbacks. Heights
// are character heights in pixels.
namespace fonts {

// Tahoma; where it is missing, a face with both the Latin letters and the
// Chinese characters, so that a caption comes from one face.
QFont tahoma(int pixelHeight, bool bold = false);
// Tahoma for the grid's numbers and marks, with a Latin face before the
// Chinese one where it is missing: the figures stay sharp at small sizes.
QFont figures(int pixelHeight);
// The calligraphic face of the main title, with a Kai-style fallback.
QFont calligraphic(int pixelHeight);

// The faces of wanted that are installed, in wanted's order; all of wanted
// when none is.
QStringList installedFaces(const QStringList& wanted, const QStringList& installed);

// Named colours of the windows.
inline const QColor clGreen{0, 128, 0};
inline const QColor clTeal{0, 128, 128};
inline const QColor clWhite{255, 255, 255};
inline const QColor clBlack{0, 0, 0};
inline const QColor clRed{255, 0, 0};

}  // namespace fonts
