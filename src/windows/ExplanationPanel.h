// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QString>

class CaptionLabel;
class QLabel;

// The explanation of the question on the screen and where its rule comes
// from, shown in a smaller font under the question's text while the correct
// answer is shown. It lives inside the question label and moves no control:
// it takes the room between the end of the text and the answer row, left of
// the picture.
class ExplanationPanel : public QObject {
    Q_OBJECT
public:
    ExplanationPanel(CaptionLabel* question, QWidget* answerRow, QWidget* picture);

    // A question's explanation and source, as one text; empty when both are
    // blank (or the bank has neither column).
    static QString textOf(const QString& explain, const QString& source);

    // The question on the screen changed: its explanation (empty for none).
    void setQuestion(const QString& text);
    // The correct answer was shown or hidden.
    void setAnswerShown(bool shown);

    QLabel* label() const { return label_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    CaptionLabel* question_;
    QWidget* answerRow_;
    QWidget* picture_;
    QLabel* label_;
    QString text_;
    bool answerShown_ = false;
};
