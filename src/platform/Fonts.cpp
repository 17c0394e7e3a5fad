// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <utility>

namespace fonts {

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

// Faces asked for by name, first to last. A face asked for by a name the
// system does not have makes Qt search the system's substitutes for that
// name, once for each size and weight: the list is narrowed to the
// installed faces, once the font database is there, so that the first name
// asked for is found directly.
class Faces {
public:
    explicit Faces(QStringList wanted) : wanted_(std::move(wanted)) {}

    QFont at(int pixelHeight) {
        if (narrowed_.isEmpty() && QGuiApplication::instance() != nullptr)
            narrowed_ = installedFaces(wanted_, QFontDatabase::families());
        QFont f;
        f.setFamilies(narrowed_.isEmpty() ? wanted_ : narrowed_);
        f.setPixelSize(pixelHeight);
        return f;
    }

private:
    const QStringList wanted_;
    QStringList narrowed_;
};

}  // namespace

QFont tahoma(int pixelHeight, bool bold) {
    // Tahoma where the system has it; otherwise a face that has both the
    // Latin letters and the Chinese characters, so that a caption comes from
    // one face.
    static Faces faces({QStringLiteral("Tahoma"), QStringLiteral("WenQuanYi Micro Hei"),
                        QStringLiteral("Noto Sans CJK SC"), QStringLiteral("DejaVu Sans")});
    QFont f = faces.at(pixelHeight);
    f.setBold(bold);
    return f;
}

QFont figures(int pixelHeight) {
    static Faces faces({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei"),
                        QStringLiteral("Noto Sans CJK SC")});
    return faces.at(pixelHeight);
}

QFont calligraphic(int pixelHeight) {
    static Faces faces({QStringLiteral("华文新魏"), QStringLiteral("STXinwei"), QStringLiteral("AR PL UKai CN"),
                        QStringLiteral("AR PL UKai TW"), QStringLiteral("KaiTi"), QStringLiteral("WenQuanYi Micro Hei")});
    QFont f = faces.at(pixelHeight);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

}  // namespace fonts
