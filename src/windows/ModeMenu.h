// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "modes/ListModes.h"

#include <functional>

class QMenu;
class QWidget;

// Opens a mode button's menu beside the button, without waiting for a choice.
void popupBeside(QMenu* menu, QWidget* button);

// Fills a menu with a mode's choices and opens it beside the button. Each
// entry's object name is the prefix and its key; a choice without questions
// is shown but cannot be chosen. Choosing one calls start with its key.
// addLast, when given, adds the menu's last entries.
void popupChoiceMenu(QMenu* menu, QWidget* button, const std::vector<modes::ListChoice>& choices,
                     const QString& namePrefix, const std::function<void(const QString&)>& start,
                     const std::function<void(QMenu*)>& addLast = {});
