// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/BigImgFrm.h"

#include "platform/ErrorBox.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/WindowPlacement.h"
#include "windows/ProgramIcon.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

TFrmBigImg* FrmBigImg = nullptr;

TFrmBigImg::TFrmBigImg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmBigImg"));
    setWindowTitle(QStringLiteral("图片原图"));
    setWindowIcon(programIcon());
    setModal(false);
    setFont(fonts::tahoma(11));
    resize(474, 258);
    // The picture sits in a scroll area, so a picture larger than the screen
    // scrolls instead of making the window larger than the screen.
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("imgScroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidgetResizable(false);
    scroller_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroller_->setBackgroundRole(QPalette::Window);  // beside a small picture: the window colour
    scroller_->viewport()->setBackgroundRole(QPalette::Window);
    scroller_->setGeometry(rect());
    imgTest = new ImageBox;
    imgTest->setObjectName(QStringLiteral("imgTest"));
    imgTest->setStretch(false);
    imgTest->resize(size());
    scroller_->setWidget(imgTest);
    connect(imgTest, &ImageBox::clicked, this, [this] { errorbox::guarded([this] { imgTestClick(imgTest); }); });
}

void TFrmBigImg::imgTestClick(QObject*) { close(); }

QSize TFrmBigImg::LargestClientSize() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame is known once the window has been shown; before that a
    // title bar and borders of common size are allowed for.
    QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isEmpty()) frame = QSize(kFrameAllowance, kFrameAllowance + kTitleAllowance);
    return (s->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

void TFrmBigImg::ShowPicture(const QImage& picture) {
    imgTest->setPicture(picture);
    imgTest->resize(picture.size());
    // The client area takes the picture's size, so no strip of it is hidden,
    // but never more than the screen's work area; a larger picture scrolls.
    resize(picture.size().boundedTo(LargestClientSize()));
    show();
    // A window placed earlier near an edge is moved back onto the work area.
    if (const QScreen* s = screen()) {
        const QRect work = s->availableGeometry();
        const QRect outer = frameGeometry();
        if (!work.contains(outer)) {
            const int left = std::max(work.left(), std::min(outer.left(), work.right() + 1 - outer.width()));
            const int top = std::max(work.top(), std::min(outer.top(), work.bottom() + 1 - outer.height()));
            move(left, top);
        }
    }
    raise();
    activateWindow();
}

void TFrmBigImg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    scroller_->setGeometry(QRect(QPoint(0, 0), event->size()));
}

void TFrmBigImg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOnFirstShow(this);
}

// A click on the picture, the close button, the system menu or Alt+F4 close
// the window; Esc does not.
void TFrmBigImg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}
