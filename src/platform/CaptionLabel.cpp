// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CaptionLabel.h"

#include <QMouseEvent>
#include <QStyle>

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
}

void CaptionLabel::setCaption(const QString& caption) {
    caption_ = caption;
    QString shown = caption;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
    fit();
}

void CaptionLabel::setAutoSize(bool on) {
    autoSize_ = on;
    fit();
}

void CaptionLabel::fit() {
    if (autoSize_) resize(captionSize());
}

QSize CaptionLabel::captionSize() const {
    // QLabel's own size hint lays the text out three times (as one line, at
    // its widest and at its narrowest); a label without wrapping, margin,
    // indent, frame or shortcut takes the first, so one layout gives it. An
    // empty label is left to QLabel, whose size for it depends on whether it
    // ever held text.
    if (text().isEmpty() || wordWrap() || margin() != 0 || indent() > 0 || frameWidth() != 0 || buddy() != nullptr ||
        textFormat() != Qt::PlainText ||
        (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)))
        return sizeHint();
    ensurePolished();
    const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = int(QStyle::visualAlignment(direction, alignment())) & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QMargins m = contentsMargins();
    const int width = (minimumWidth() > 0 ? minimumWidth() : 2000) - (m.left() + m.right());
    const QRect text = fontMetrics().boundingRect(0, 0, width, 2000, flags, this->text());
    return (text.size() + QSize(m.left() + m.right(), m.top() + m.bottom())).expandedTo(minimumSize());
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}
