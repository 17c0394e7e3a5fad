// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QStringList>

namespace fonts {

QFont tahoma(int pixelHeight, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei"),
                   QStringLiteral("Noto Sans CJK SC")});
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

QFont calligraphic(int pixelHeight) {
    QFont f;
    f.setFamilies({QStringLiteral("华文新魏"), QStringLiteral("STXinwei"), QStringLiteral("AR PL UKai CN"),
                   QStringLiteral("AR PL UKai TW"), QStringLiteral("KaiTi"), QStringLiteral("WenQuanYi Micro Hei")});
    f.setPixelSize(pixelHeight);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace fonts
