// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace store {

// True when the bank's table tb_test has a column of that name (compared
// without regard to case). Older banks lack the columns the list modes need.
bool hasColumn(const QString& column);

}  // namespace store
