// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ModeMenu.h"

#include "platform/ErrorBox.h"

#include <QMenu>

// The point is the button's top-right corner in screen coordinates, so the menu opens to the
// button's right edge; popup returns at once.
void popupBeside(QMenu* menu, QWidget* button) { menu->popup(button->mapToGlobal(QPoint(button->width(), 0))); }

void popupChoiceMenu(QMenu* menu, QWidget* button, const std::vector<modes::ListChoice>& choices,
                     const QString& namePrefix, const std::function<void(const QString&)>& start,
                     const std::function<void(QMenu*)>& addLast) {
    // Clearing first keeps entries from an earlier opening from piling up.
    menu->clear();
    for (const modes::ListChoice& choice : choices) {
        QAction* action = menu->addAction(choice.menuText);
        action->setObjectName(namePrefix + choice.key);
        action->setEnabled(choice.count > 0);
        // The key is copied into the lambda so it outlives the loop, and any error from start goes
        // to the error box instead of escaping the menu's event.
        QObject::connect(action, &QAction::triggered, menu,
                         [start, key = choice.key] { errorbox::guarded([&] { start(key); }); });
    }
    if (addLast) addLast(menu);
    popupBeside(menu, button);
}
