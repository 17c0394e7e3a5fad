// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "modes/BankColumns.h"

#include "store/SQLiteHelper.h"

namespace modes {

bool bankHasColumn(const QString& column) {
    // The name is one of the program's own column names, never the learner's text.
    const auto table = QueryBank(QStringLiteral("select count(*) from pragma_table_info('tb_test') where name='") +
                                 column + QStringLiteral("' collate nocase"));
    return table->rowCount() > 0 && table->textAt(0, 0) != QLatin1String("0");
}

}  // namespace modes
