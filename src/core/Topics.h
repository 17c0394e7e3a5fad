// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>

// The topics a question can belong to, in the order topic practice lists
// them. The bank's sources may use no other; the program lists any other
// topic it meets after these.
const QStringList& bankTopics();
