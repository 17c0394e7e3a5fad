// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SearchPractice.h"

#include "modes/QuestionSearch.h"
#include "platform/ErrorBox.h"

#include <QFontMetrics>
#include <QMenu>

void addSearchEntry(QMenu* menu, const std::function<void()>& start) {
    menu->addSeparator();
    QAction* search = menu->addAction(QStringLiteral("按关键词查找…"));
    search->setObjectName(QStringLiteral("actZXLXSearch"));
    QObject::connect(search, &QAction::triggered, menu, [start] { errorbox::guarded([&] { start(); }); });
}

std::optional<SearchList> askForSearch(const QFont& captionFont, int captionWidth) {
    const std::optional<QString> typed =
        errorbox::askText(QStringLiteral("查找题目、选项或解析中含有这些词的题（几个词之间用空格隔开）："));
    if (!typed) return std::nullopt;
    const QStringList words = modes::searchWords(*typed);
    if (words.isEmpty()) return std::nullopt;
    const QString full = modes::searchCaption(*typed);
    const QString shown = full.mid(modes::kSearchCaptionLead.size());
    const QStringList ids = modes::searchIds(words);
    if (ids.isEmpty()) {
        errorbox::show(errorbox::Icon::Information, QStringLiteral("没有找到含有“%1”的题目。").arg(shown));
        return std::nullopt;
    }
    const QFontMetrics metrics(captionFont);
    const int room = captionWidth - metrics.horizontalAdvance(modes::kSearchCaptionLead);
    return SearchList{modes::kSearchCaptionLead + metrics.elidedText(shown, Qt::ElideRight, room),
                      QStringLiteral("按关键词查找：%1（%2题）").arg(shown).arg(ids.size()), ids};
}
