// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The topics a question can belong to, in the order topic practice lists
// them, each with its two-character short form (the mode's caption and the
// charts' axis use it). The bank's sources may use no other topic; the
// program lists any other topic it meets after these.
struct Topic {
    QString name;
    QString shortName;
};
const std::vector<Topic>& topicTable();

// The names of the table's topics, in its order.
const QStringList& bankTopics();

// A topic's short form: the table's, or the first two characters of a topic
// the table does not know.
QString topicShortName(const QString& topic);
