// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ReadAloud.h"

#include "platform/Anchors.h"
#include "platform/ErrorBox.h"
#include "platform/FirstPaint.h"
#include "platform/Fonts.h"
#include "platform/SvgIcon.h"

#include <QCheckBox>
#include <QToolButton>

ReadAloud::ReadAloud(QWidget* window, Anchors& anchors)
    : QObject(window), button_(new QToolButton(window)), autoRead_(new QCheckBox(QStringLiteral("自动读题"), window)) {
    button_->setObjectName(QStringLiteral("sbtnRead"));
    button_->setIcon(svgicon::fromFile(QStringLiteral(":/img/speaker.svg")));
    button_->setIconSize(QSize(16, 16));
    button_->setAutoRaise(true);
    button_->setCheckable(true);  // pressed while reading: a click stops it
    button_->setFocusPolicy(Qt::NoFocus);
    anchors.place(button_, QRect(kButtonLeft, kTop, 24, 22), AnchorTop | AnchorRight);
    autoRead_->setObjectName(QStringLiteral("cbAutoRead"));
    autoRead_->setFont(fonts::tahoma(11));
    anchors.place(autoRead_, QRect(kButtonLeft + 28, kTop + 3, 80, 17), AnchorTop | AnchorRight);
    connect(button_, &QToolButton::clicked, this, [this] { errorbox::guarded([this] { buttonClicked(); }); });
    connect(autoRead_, &QCheckBox::toggled, this, [this](bool on) { errorbox::guarded([&] { autoReadToggled(on); }); });
    update();
    // The engine is looked for once the window has been painted: the
    // lookup's thread, which may start the desktop's speech service, would
    // otherwise take the processor from the first paint.
    firstpaint::whenPainted(window, [this] { errorbox::guarded([this] { findVoice(); }); });
}

ReadAloud::~ReadAloud() = default;

void ReadAloud::findVoice() {
    if (voice_) return;
    voice_ = speech::mandarinVoice();
    connect(voice_.get(), &speech::Voice::speakingChanged, this, [this] { errorbox::guarded([this] { update(); }); });
    connect(voice_.get(), &speech::Voice::problemChanged, this, [this] { errorbox::guarded([this] { update(); }); });
    update();
}

bool ReadAloud::canRead() const { return voice_ && voice_->problem().isEmpty() && question_; }

void ReadAloud::read() { voice_->say(practice::spokenText(*question_)); }

void ReadAloud::questionShown(std::optional<practice::SpokenQuestion> question) {
    // A step shows the question it leaves or reaches twice over (once
    // itself, once through the grid's selection): the same question again
    // is not another one, and its reading goes on.
    if (question == question_) return;
    question_ = std::move(question);
    if (voice_ && voice_->speaking()) voice_->stop();
    if (autoRead_->isChecked() && canRead()) read();
    update();
}

void ReadAloud::buttonClicked() {
    if (voice_ && voice_->speaking()) voice_->stop();
    else if (canRead()) read();
    update();
}

void ReadAloud::autoReadToggled(bool on) {
    if (on && canRead() && !voice_->speaking()) read();
    update();
}

void ReadAloud::update() {
    const bool usable = voice_ && voice_->problem().isEmpty();
    const QString why = !voice_ ? QStringLiteral("正在查找语音引擎…") : voice_->problem();
    button_->setEnabled(usable && question_.has_value());
    button_->setChecked(usable && voice_->speaking());
    autoRead_->setEnabled(usable);
    if (!usable) {
        button_->setToolTip(why);
        autoRead_->setToolTip(why);
        return;
    }
    button_->setToolTip((voice_->speaking() ? QStringLiteral("停止朗读") : QStringLiteral("朗读本题（普通话）")) +
                        QStringLiteral("\n") + voice_->name());
    autoRead_->setToolTip(QStringLiteral("每道题显示时自动朗读"));
}
