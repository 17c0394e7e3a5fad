// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's default error handler and the message boxes the program
// shows. Tests replace the presenter to read what a box would show without a
// modal dialog.
#include "core/AppError.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace errorbox {

enum class Icon { Error, Information, Warning, Question };

struct Box {
    Icon icon;
    QString title;
    QString text;  // as the program composed it; line breaks may be CR
};

using Presenter = std::function<void(const Box&)>;

// Replaces how boxes are shown; returns the previous presenter. An empty
// presenter restores the modal message box.
Presenter setPresenter(Presenter presenter);

// Shows a box with buttons of the given texts and returns the index of the
// one chosen.
using QuestionPresenter = std::function<int(const Box&, const QStringList& buttons)>;

// Replaces how questions are asked, as setPresenter does for boxes.
QuestionPresenter setQuestionPresenter(QuestionPresenter presenter);

// Shows a box with a line to type in and returns what was typed; nothing
// when the learner cancels.
using TextPresenter = std::function<std::optional<QString>(const Box&)>;

// Replaces how a line of text is asked for, as setPresenter does for boxes.
TextPresenter setTextPresenter(TextPresenter presenter);

// The application title: the program file's name without folder, cut at its
// first ".", every character after the first in lower case.
QString applicationTitle();
QString applicationTitle(const QString& programPath);

// The message as the default error handler shows it: "." appended when the
// last character's code is above 46, unless it ends in the Chinese full stop.
QString errorText(const QString& message);

// The line put before an error text that says nothing in Chinese (a
// library's exception, a fixed English text of a lower layer), so that every
// box begins in the learner's words.
inline const QString kUnexpectedErrorLead = QStringLiteral("程序出错，这一步没有做完：");

// Shows an error as the default error handler does: error icon, one OK
// button; a text with no Chinese in it comes after kUnexpectedErrorLead.
void showError(const QString& message);

// Shows a plain message box with one OK button.
void show(Icon icon, const QString& text);

// Asks with one button for each text and returns the index of the button
// chosen. The last button is the default, and what the Escape key or the
// box's close button choose, so put the cautious choice last.
int ask(Icon icon, const QString& text, const QStringList& buttons);

// Asks for one line of text under the prompt; nothing when the learner
// cancels.
std::optional<QString> askText(const QString& prompt);

// True while a box or a question is open: the program's timers run on
// behind a modal box, and a handler that must not act behind one asks this.
bool isOpen();

// Runs an event handler; any error that escapes it goes to the default error
// handler, with the error's lead line, and the event loop goes on.
template <class F>
void guarded(F&& handler) {
    try {
        handler();
    } catch (const AppError& e) {
        showError(e.shownText());
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
}

}  // namespace errorbox
