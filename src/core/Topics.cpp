// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Topics.h"

#include <algorithm>

const std::vector<Topic>& topicTable() {
    static const std::vector<Topic> topics = {
        {QStringLiteral("交通标志"), QStringLiteral("标志")},       {QStringLiteral("交通标线"), QStringLiteral("标线")},
        {QStringLiteral("信号灯与手势"), QStringLiteral("信号")},   {QStringLiteral("仪表指示灯"), QStringLiteral("仪表")},
        {QStringLiteral("速度与距离"), QStringLiteral("车速")},     {QStringLiteral("记分与处罚"), QStringLiteral("记分")},
        {QStringLiteral("驾驶证与登记"), QStringLiteral("驾证")},   {QStringLiteral("高速公路"), QStringLiteral("高速")},
        {QStringLiteral("夜间与恶劣天气"), QStringLiteral("夜间")}, {QStringLiteral("事故与急救"), QStringLiteral("事故")},
        {QStringLiteral("酒驾与违法"), QStringLiteral("酒驾")},     {QStringLiteral("车辆操作"), QStringLiteral("操作")},
        {QStringLiteral("通行规则"), QStringLiteral("通行")},       {QStringLiteral("安全文明驾驶"), QStringLiteral("文明")}};
    return topics;
}

const QStringList& bankTopics() {
    static const QStringList names = [] {
        QStringList out;
        for (const Topic& topic : topicTable()) out << topic.name;
        return out;
    }();
    return names;
}

QString topicShortName(const QString& topic) {
    const std::vector<Topic>& table = topicTable();
    const auto known = std::find_if(table.begin(), table.end(), [&](const Topic& t) { return t.name == topic; });
    return known != table.end() ? known->shortName : topic.left(2);
}
