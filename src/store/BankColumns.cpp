// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BankColumns.h"

#include "core/CodePage.h"
#include "store/SQLiteHelper.h"

namespace store {

bool hasColumn(const QString& column) {
    const auto table = QueryBank(
        QStringLiteral("select count(*) from pragma_table_info('tb_test') where name=?1 collate nocase"),
        {codepage::encode(column)});
    return table->rowCount() > 0 && table->textAt(0, 0) != QLatin1String("0");
}

}  // namespace store
