// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace modes {

// True when the bank's table tb_test has a column of that name (compared
// without regard to case). Older banks lack the columns the list modes need.
bool bankHasColumn(const QString& column);

}  // namespace modes
