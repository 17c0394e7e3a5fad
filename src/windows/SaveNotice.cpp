// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SaveNotice.h"

#include "platform/Anchors.h"
#include "platform/Fonts.h"
#include "store/BankProblem.h"

#include <QLabel>

SaveNotice::SaveNotice(QWidget* window, Anchors& anchors) : QObject(window), line_(new QLabel(window)) {
    line_->setObjectName(QStringLiteral("lblNotSaved"));
    line_->setText(QStringLiteral("答案未保存"));
    line_->setFont(fonts::tahoma(12, true));
    QPalette p = line_->palette();
    p.setColor(QPalette::WindowText, fonts::clRed);
    line_->setPalette(p);
    // Right of the tick and the cross, left of "设为错题".
    anchors.place(line_, QRect(232, 387, 140, 18), AnchorTop | AnchorRight);
    line_->hide();
}

QString SaveNotice::once(const QString& text) {
    if (told_) return {};
    told_ = true;
    return text;
}

void SaveNotice::showLine(const QString& why) {
    line_->setToolTip(why);
    line_->show();
}

QString SaveNotice::atStart(const UpdateError* notWritable) {
    if (!notWritable) {
        line_->hide();
        return {};
    }
    const QString reason = notWritableReason(*notWritable);
    showLine(QStringLiteral("答案和错题本不能存入这个题库：") + reason);
    return once(QStringLiteral("答案和错题本不能存入这个题库：") + reason + QLatin1Char('\r') +
                QStringLiteral("题目照常显示，也可以照常作答，但答案和错题都不会保存，") +
                QStringLiteral("题库中以前存下的答案也没有清除。") + QLatin1Char('\r') + notWritable->message);
}

QString SaveNotice::afterAnswer(const QStringList& failures) {
    if (failures.isEmpty()) {
        line_->hide();
        return {};
    }
    const QString told = failures.join(QLatin1Char('\r'));
    showLine(told);
    return once(QStringLiteral("答案没有全部存进题库。这次运行中不再为此弹出提示，") +
                QStringLiteral("答案没有保存时，“您的答案”旁边会标出“答案未保存”。") + QLatin1Char('\r') + told);
}
