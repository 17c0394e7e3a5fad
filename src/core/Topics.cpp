// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Topics.h"

const QStringList& bankTopics() {
    static const QStringList topics = {
        QStringLiteral("交通标志"),     QStringLiteral("交通标线"),   QStringLiteral("信号灯与手势"),
        QStringLiteral("仪表指示灯"),   QStringLiteral("速度与距离"), QStringLiteral("记分与处罚"),
        QStringLiteral("驾驶证与登记"), QStringLiteral("高速公路"),   QStringLiteral("夜间与恶劣天气"),
        QStringLiteral("事故与急救"),   QStringLiteral("酒驾与违法"), QStringLiteral("车辆操作"),
        QStringLiteral("通行规则"),     QStringLiteral("安全文明驾驶")};
    return topics;
}
