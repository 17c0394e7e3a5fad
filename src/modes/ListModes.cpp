// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/ListModes.h"

#include "core/Topics.h"
#include "modes/BankColumns.h"
#include "store/SQLiteHelper.h"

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
    if (!bankHasColumn(QStringLiteral("chapter"))) return {{}, kChapterMissing};
    std::map<int, int> counts{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    const auto table =
        QueryBank(QStringLiteral("select chapter, count(*) from tb_test where chapter is not null group by chapter"));
    for (int r = 0; r < table->rowCount(); ++r) {
        bool ok = false;
        const int chapter = table->textAt(r, 0).trimmed().toInt(&ok);
        if (ok) counts[chapter] += table->textAt(r, 1).toInt();
    }
    ChoiceList list;
    for (const auto& [chapter, count] : counts)
        list.choices.push_back({QString::number(chapter), chapterName(chapter) + countSuffix(count), count});
    return list;
}

QStringList chapterIds(int chapter) {
    // The chapter is a number from the program's own menu.
    const auto table =
        QueryBank(QStringLiteral("select id from tb_test where chapter=%1 order by id").arg(chapter));
    QStringList ids;
    for (int r = 0; r < table->rowCount(); ++r) ids << table->textAt(r, 0);
    return ids;
}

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

QString topicCaption(const QString& topic) {
    static const std::map<QString, QString> shortForms = {
        {QStringLiteral("交通标志"), QStringLiteral("标志")},     {QStringLiteral("交通标线"), QStringLiteral("标线")},
        {QStringLiteral("信号灯与手势"), QStringLiteral("信号")}, {QStringLiteral("仪表指示灯"), QStringLiteral("仪表")},
        {QStringLiteral("速度与距离"), QStringLiteral("车速")},   {QStringLiteral("记分与处罚"), QStringLiteral("记分")},
        {QStringLiteral("驾驶证与登记"), QStringLiteral("驾证")}, {QStringLiteral("高速公路"), QStringLiteral("高速")},
        {QStringLiteral("夜间与恶劣天气"), QStringLiteral("夜间")}, {QStringLiteral("事故与急救"), QStringLiteral("事故")},
        {QStringLiteral("酒驾与违法"), QStringLiteral("酒驾")},   {QStringLiteral("车辆操作"), QStringLiteral("操作")},
        {QStringLiteral("通行规则"), QStringLiteral("通行")},     {QStringLiteral("安全文明驾驶"), QStringLiteral("文明")}};
    const auto known = shortForms.find(topic);
    return QStringLiteral("专项") + (known != shortForms.end() ? known->second : topic.left(2));
}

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
    if (!bankHasColumn(QStringLiteral("topics"))) return {{}, kTopicMissing};
    const auto table = QueryBank(QStringLiteral("select topics from tb_test order by id"));
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r) texts << table->textAt(r, 0);
    ChoiceList list;
    for (const TopicCount& c : countTopics(texts)) list.choices.push_back({c.topic, c.topic + countSuffix(c.count), c.count});
    return list;
}

QStringList topicIds(const QString& topic) {
    // Matched here rather than in SQL, so a topic's text never becomes part of a statement.
    const auto table = QueryBank(QStringLiteral("select id, topics from tb_test order by id"));
    QStringList ids;
    for (int r = 0; r < table->rowCount(); ++r)
        if (splitTopics(table->textAt(r, 1)).contains(topic)) ids << table->textAt(r, 0);
    return ids;
}

}  // namespace modes
