// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ExplanationPanel.h"

#include "platform/CaptionLabel.h"
#include "platform/Fonts.h"
#include "practice/GridKeys.h"

#include <QEvent>

namespace {

constexpr int kGap = 6;
// From the largest font down, the first whose text fits the room.
constexpr int kFontSizes[] = {14, 13, 12, 11};

}  // namespace

ExplanationPanel::ExplanationPanel(CaptionLabel* question, QWidget* answerRow, QWidget* picture)
    : QObject(question), question_(question), answerRow_(answerRow), picture_(picture), label_(new QLabel(question)) {
    label_->setObjectName(QStringLiteral("lblExplain"));
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setContentsMargins(0, 0, 0, 0);
    QPalette p = label_->palette();
    p.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
    label_->setPalette(p);
    label_->hide();
    question_->installEventFilter(this);
    answerRow_->installEventFilter(this);
    picture_->installEventFilter(this);
}

QString ExplanationPanel::textOf(const QString& explainText, const QString& sourceText) {
    const QString explain = explainText.trimmed();
    const QString source = sourceText.trimmed();
    QStringList parts;
    if (!gridkeys::isBlank(explain)) parts << QStringLiteral("解析：") + explain;
    if (!gridkeys::isBlank(source)) parts << QStringLiteral("出处：") + source;
    return parts.join(QLatin1Char('\n'));
}

void ExplanationPanel::setQuestion(const QString& text) {
    text_ = text;
    refresh();
}

void ExplanationPanel::setAnswerShown(bool shown) {
    answerShown_ = shown;
    refresh();
}

bool ExplanationPanel::eventFilter(QObject* watched, QEvent* event) {
    if (label_->isVisible() && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) refresh();
    return QObject::eventFilter(watched, event);
}

void ExplanationPanel::refresh() {
    if (!answerShown_ || text_.isEmpty()) {
        label_->hide();
        return;
    }
    label_->setText(text_);
    // The room in the question label's own coordinates.
    const int textHeight = question_->heightForWidth(question_->width());
    const int top = std::max(0, textHeight) + kGap;
    const int bottom = std::min(question_->height(), answerRow_->y() - question_->y() - kGap);
    int right = question_->width();
    if (picture_->x() > question_->x()) right = std::min(right, picture_->x() - question_->x() - 2 * kGap);
    const int width = std::max(0, right);
    const int height = std::max(0, bottom - top);
    for (int size : kFontSizes) {
        label_->setFont(fonts::tahoma(size));
        if (label_->heightForWidth(width) <= height) break;
    }
    label_->setGeometry(0, top, width, height);
    label_->show();
}
