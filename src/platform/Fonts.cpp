// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

namespace fonts {

namespace {

// Tahoma where the system has it; otherwise a face that has both the Latin
// letters and the Chinese characters, so that a caption comes from one face.
const QStringList& tahomaFaces() {
    static const QStringList faces{QStringLiteral("Tahoma"), QStringLiteral("WenQuanYi Micro Hei"),
                                   QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")};
    return faces;
}

// The grid's numbers and marks: a face drawn for sharp figures at small sizes.
const QStringList& figureFaces() {
    static const QStringList faces{QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                                   QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
    return faces;
}

const QStringList& calligraphicFaces() {
    static const QStringList faces{QStringLiteral("华文新魏"),      QStringLiteral("STXinwei"),
                                   QStringLiteral("AR PL UKai CN"), QStringLiteral("AR PL UKai TW"),
                                   QStringLiteral("KaiTi"),         QStringLiteral("WenQuanYi Micro Hei")};
    return faces;
}

}  // namespace

QStringList installedFaces(const QStringList& wanted, const QStringList& installed) {
    // A family that two foundries provide is listed as "Family [Foundry]".
    QStringList families;
    for (const QString& family : installed) {
        const qsizetype foundry = family.endsWith(u']') ? family.lastIndexOf(QStringLiteral(" [")) : -1;
        families << (foundry > 0 ? family.left(foundry) : family);
    }
    QStringList found;
    for (const QString& face : wanted)
        if (families.contains(face, Qt::CaseInsensitive)) found << face;
    return found.isEmpty() ? wanted : found;
}

namespace {

// A face asked for by a name the system does not have makes Qt search the
// system's substitutes for that name, once for each size and weight: the
// faces are narrowed to the installed ones, once the font database is there,
// so that the first name asked for is found directly.
const QStringList& usableFaces(const QStringList& wanted, QStringList& narrowed) {
    if (!narrowed.isEmpty()) return narrowed;
    if (QGuiApplication::instance() == nullptr) return wanted;
    narrowed = installedFaces(wanted, QFontDatabase::families());
    return narrowed;
}

}  // namespace

QFont tahoma(int pixelHeight, bool bold) {
    static QStringList narrowed;
    QFont f;
    f.setFamilies(usableFaces(tahomaFaces(), narrowed));
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

QFont figures(int pixelHeight) {
    static QStringList narrowed;
    QFont f;
    f.setFamilies(usableFaces(figureFaces(), narrowed));
    f.setPixelSize(pixelHeight);
    return f;
}

QFont calligraphic(int pixelHeight) {
    static QStringList narrowed;
    QFont f;
    f.setFamilies(usableFaces(calligraphicFaces(), narrowed));
    f.setPixelSize(pixelHeight);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace fonts
