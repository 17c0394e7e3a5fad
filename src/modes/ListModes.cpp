// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/ListModes.h"

#include "core/Topics.h"
#include "store/BankColumns.h"
#include "store/BankLists.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

namespace modes {
namespace {

const QString kChapterMissing = QStringLiteral("这个题库没有章节信息（缺少 chapter 列），不能按章节练习。");
const QString kTopicMissing = QStringLiteral("这个题库没有专项信息（缺少 topics 列），不能按专项练习。");

QString countSuffix(int count) { return QStringLiteral("（%1题）").arg(count); }

}  // namespace

// ---- chapters --------------------------------------------------------------

QString chapterName(int chapter) {
    switch (chapter) {
    case 1: return QStringLiteral("第一章 道路交通安全法律、法规和规章");
    case 2: return QStringLiteral("第二章 道路交通信号");
    case 3: return QStringLiteral("第三章 安全行车、文明驾驶基础知识");
    case 4: return QStringLiteral("第四章 机动车驾驶操作相关基础知识");
    default: return QStringLiteral("第%1章").arg(chapter);
    }
}

QString chapterCaption(int chapter) { return QStringLiteral("章节练习") + QString::number(chapter); }

ChoiceList chapterChoices() {
    if (!store::hasColumn(QStringLiteral("chapter"))) return {{}, kChapterMissing};
    std::map<int, int> counts{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    for (const store::ChapterCount& c : store::chapterCounts()) {
        bool ok = false;
        const int chapter = c.chapter.trimmed().toInt(&ok);
        if (ok) counts[chapter] += c.questions;
    }
    ChoiceList list;
    for (const auto& [chapter, count] : counts)
        list.choices.push_back({QString::number(chapter), chapterName(chapter) + countSuffix(count), count});
    return list;
}

QStringList chapterIds(int chapter) { return store::chapterIds(chapter); }

// ---- topics ----------------------------------------------------------------

const QStringList& knownTopics() { return bankTopics(); }

QStringList splitTopics(const QString& text) {
    static const QRegularExpression separator(QStringLiteral("[;；]"));
    QStringList topics;
    for (const QString& part : text.split(separator)) {
        const QString topic = part.trimmed();
        if (!topic.isEmpty() && !topics.contains(topic)) topics << topic;
    }
    return topics;
}

QString topicCaption(const QString& topic) { return QStringLiteral("专项") + topicShortName(topic); }

std::vector<TopicCount> countTopics(const QStringList& topicsTexts) {
    std::vector<TopicCount> counts;
    for (const QString& topic : knownTopics()) counts.push_back({topic, 0});
    for (const QString& text : topicsTexts)
        for (const QString& topic : splitTopics(text)) {
            auto it = std::find_if(counts.begin(), counts.end(), [&](const TopicCount& c) { return c.topic == topic; });
            if (it == counts.end()) counts.push_back({topic, 1});
            else ++it->count;
        }
    return counts;
}

ChoiceList topicChoices() {
    if (!store::hasColumn(QStringLiteral("topics"))) return {{}, kTopicMissing};
    QStringList texts;
    for (const store::QuestionTopics& q : store::questionTopics()) texts << q.topics;
    ChoiceList list;
    for (const TopicCount& c : countTopics(texts)) list.choices.push_back({c.topic, c.topic + countSuffix(c.count), c.count});
    return list;
}

QStringList topicIds(const QString& topic) {
    // Matched here rather than in SQL: a topics text holds several topics.
    QStringList ids;
    for (const store::QuestionTopics& q : store::questionTopics())
        if (splitTopics(q.topics).contains(topic)) ids << q.id;
    return ids;
}

}  // namespace modes
