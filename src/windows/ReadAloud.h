// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the question aloud: a small speaker button beside the mode caption
// reads the question on the screen and its options in Mandarin, and a second
// click stops it; the check box "自动读题" beside it reads each question as it
// is shown (off at every start). Moving to another question stops what is
// being read. Without an engine or a Mandarin voice both are disabled, their
// tooltip saying why, and nothing else changes.
#include "platform/Speech.h"
#include "practice/SpokenText.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class Anchors;
class QCheckBox;
class QToolButton;
class QWidget;

class ReadAloud : public QObject {
    Q_OBJECT
public:
    // The button's and the check box's place, in the window's design size:
    // right of the mode caption, above the question.
    static constexpr int kButtonLeft = 823;
    static constexpr int kTop = 87;

    ReadAloud(QWidget* window, Anchors& anchors);
    ~ReadAloud() override;

    // Looks for the engine and its Mandarin voice; until then the controls
    // are disabled. Called by itself once the window has first been painted,
    // so the start is not kept waiting for the engine.
    void findVoice();

    // A question reached the screen; nothing: no question is on the screen.
    // What was being read stops; with "自动读题" ticked the new question is
    // read. The question on the screen shown again changes nothing. What reading says is composed only when it is read.
    void questionShown(std::optional<practice::SpokenQuestion> question);

    QToolButton* button() const { return button_; }
    QCheckBox* autoRead() const { return autoRead_; }
    speech::Voice* voice() const { return voice_.get(); }

private:
    void buttonClicked();
    void autoReadToggled(bool on);
    void update();
    bool canRead() const;
    void read();

    QToolButton* button_;
    QCheckBox* autoRead_;
    std::unique_ptr<speech::Voice> voice_;
    std::optional<practice::SpokenQuestion> question_;
};
