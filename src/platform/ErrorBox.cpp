// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ErrorBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace errorbox {
namespace {

Presenter& presenter() {
    static Presenter p;
    return p;
}

QuestionPresenter& questionPresenter() {
    static QuestionPresenter p;
    return p;
}

TextPresenter& textPresenter() {
    static TextPresenter p;
    return p;
}

int g_open = 0;  // boxes open now (a box can open while another is open)

struct OpenBox {
    OpenBox() { ++g_open; }
    ~OpenBox() { --g_open; }
    OpenBox(const OpenBox&) = delete;
    OpenBox& operator=(const OpenBox&) = delete;
};

QMessageBox::Icon messageIcon(Icon icon) {
    switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Error: break;
    }
    return QMessageBox::Critical;
}

// A lone carriage return breaks the line on screen as well.
QString screenText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void showModal(const Box& box) {
    QMessageBox mb(messageIcon(box.icon), box.title, screenText(box.text), QMessageBox::Ok);
    mb.exec();
}

int askModal(const Box& box, const QStringList& buttons) {
    QMessageBox mb(messageIcon(box.icon), box.title, screenText(box.text), QMessageBox::NoButton);
    QList<QAbstractButton*> made;
    for (const QString& text : buttons) made << mb.addButton(text, QMessageBox::AcceptRole);
    mb.setDefaultButton(qobject_cast<QPushButton*>(made.last()));
    mb.setEscapeButton(made.last());
    mb.exec();
    const qsizetype chosen = made.indexOf(mb.clickedButton());
    return chosen >= 0 ? static_cast<int>(chosen) : static_cast<int>(made.size()) - 1;
}

std::optional<QString> askTextModal(const Box& box) {
    QInputDialog dialog;
    dialog.setWindowTitle(box.title);
    dialog.setLabelText(screenText(box.text));
    dialog.setInputMode(QInputDialog::TextInput);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

}  // namespace

Presenter setPresenter(Presenter p) {
    Presenter old = std::move(presenter());
    presenter() = std::move(p);
    return old;
}

QuestionPresenter setQuestionPresenter(QuestionPresenter p) {
    QuestionPresenter old = std::move(questionPresenter());
    questionPresenter() = std::move(p);
    return old;
}

TextPresenter setTextPresenter(TextPresenter p) {
    TextPresenter old = std::move(textPresenter());
    textPresenter() = std::move(p);
    return old;
}

QString applicationTitle() { return applicationTitle(QCoreApplication::applicationFilePath()); }

QString applicationTitle(const QString& programPath) {
    QString name = QFileInfo(programPath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) name.truncate(dot);
    if (name.size() > 1) name = name.left(1) + name.mid(1).toLower();
    return name;
}

QString errorText(const QString& message) {
    // The program's own Chinese messages end in a full stop of their own.
    if (message.endsWith(QStringLiteral("。"))) return message;
    if (!message.isEmpty() && message.back().unicode() > 46) return message + QLatin1Char('.');
    return message;
}

namespace {

bool hasChinese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

}  // namespace

void showError(const QString& message) {
    show(Icon::Error, errorText(hasChinese(message) ? message : kUnexpectedErrorLead + QLatin1Char('\r') + message));
}

bool isOpen() { return g_open > 0; }

void show(Icon icon, const QString& text) {
    const Box box{icon, applicationTitle(), text};
    const OpenBox open;
    if (presenter()) presenter()(box);
    else showModal(box);
}

int ask(Icon icon, const QString& text, const QStringList& buttons) {
    if (buttons.isEmpty()) return -1;
    const Box box{icon, applicationTitle(), text};
    const OpenBox open;
    const int chosen = questionPresenter() ? questionPresenter()(box, buttons) : askModal(box, buttons);
    return chosen >= 0 && chosen < buttons.size() ? chosen : static_cast<int>(buttons.size()) - 1;
}

std::optional<QString> askText(const QString& prompt) {
    const Box box{Icon::Question, applicationTitle(), prompt};
    const OpenBox open;
    return textPresenter() ? textPresenter()(box) : askTextModal(box);
}

}  // namespace errorbox
