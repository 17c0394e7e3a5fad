// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sqlite/ResultTable.h"

#include "core/CodePage.h"
#include "sqlite/SqliteError.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sqlite {

void ResultTable::setColumns(QStringList upperNames, std::vector<ColumnKind> kinds) {
    names_ = std::move(upperNames);
    kinds_ = std::move(kinds);
}

void ResultTable::appendRow(std::vector<Value> row) {
    rows_.push_back(std::move(row));
    ++rowCount_;
}

int ResultTable::columnIndex(const QString& name) const {
    if (names_.isEmpty()) throw DbError(QStringLiteral("Field ") + name + QStringLiteral(" Not found. Empty dataset"));
    const int index = findColumn(name);
    if (index < 0) throw DbError::missingColumn(name);
    return index;
}

int ResultTable::findColumn(const QString& name) const {
    // The names are kept in capitals; compared without making a copy, as
    // every field a question shows is looked up by its name.
    for (int i = 0; i < names_.size(); ++i)
        if (names_.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

const ResultTable::Value& ResultTable::current(int column) const {
    if (currentRow_ >= rowCount_) throw DbError(QStringLiteral("Table is at End of File"));
    return rows_.at(currentRow_).at(column);
}

QString ResultTable::valueAsText(int column) const { return text(current(column), column); }

QString ResultTable::textAt(int row, int column) const {
    if (row < 0 || row >= rowCount_) throw DbError(QStringLiteral("Table is at End of File"));
    return text(rows_.at(row).at(column), column);
}

QString ResultTable::text(const Value& v, int column) const {
    if (std::holds_alternative<std::monostate>(v)) return QString();
    switch (kinds_.at(column)) {
    case ColumnKind::Integer: return QString::number(std::get<qint64>(v));
    case ColumnKind::Float: return formatGeneral(std::get<double>(v));
    case ColumnKind::Text: return codepage::decode(std::get<QByteArray>(v));
    case ColumnKind::Blob: return codepage::decode(std::get<QByteArray>(v));
    case ColumnKind::Empty: return QString();
    }
    return QString();
}

const QByteArray* ResultTable::valueAsBytes(int column) const {
    const Value& v = current(column);
    if (std::holds_alternative<std::monostate>(v)) return nullptr;
    if (kinds_.at(column) == ColumnKind::Blob) return &std::get<QByteArray>(v);
    throw DbError(QStringLiteral("Not a Blob field"));
}

QString formatGeneral(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0) return QStringLiteral("0");
    // 15 significant digits: d.dddddddddddddde+XX
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    QString text = QString::fromLatin1(buf);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    const int exponent = text.mid(e + 1).toInt();
    QString digits = text.left(e);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative) digits.remove(0, 1);
    digits.remove(QLatin1Char('.'));
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0'))) digits.chop(1);

    QString out;
    if (exponent < 15 && std::fabs(value) >= 0.00001) {
        if (exponent >= 0) {
            QString intPart = digits.left(exponent + 1);
            while (intPart.size() < exponent + 1) intPart += QLatin1Char('0');
            const QString frac = digits.mid(exponent + 1);
            out = frac.isEmpty() ? intPart : intPart + QLatin1Char('.') + frac;
        } else {
            out = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
        }
    } else {
        out = digits.left(1);
        if (digits.size() > 1) out += QLatin1Char('.') + digits.mid(1);
        out += QLatin1Char('E') + (exponent < 0 ? QStringLiteral("-") : QString()) +
               QString::number(std::abs(exponent));
    }
    return negative ? QLatin1Char('-') + out : out;
}

}  // namespace sqlite
