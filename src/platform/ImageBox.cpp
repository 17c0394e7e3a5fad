// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ImageBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

ImageBox::~ImageBox() = default;

void ImageBox::setPicture(const QImage& picture) {
    svgPath_.clear();
    svg_.reset();
    picture_ = picture;  // implicitly shared: a later change of the caller's image detaches it
    update();
}

void ImageBox::setSvgPicture(const QString& path, const QSize& naturalSize) {
    picture_ = QImage();
    svgPath_ = path;
    svg_.reset();
    svgSize_ = naturalSize;
    update();
}

void ImageBox::clearPicture() {
    svgPath_.clear();
    svg_.reset();
    picture_ = QImage();
    update();
}

void ImageBox::setStretch(bool on) {
    stretch_ = on;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (!hasPicture()) return;
    QPainter p(this);
    if (!svgPath_.isEmpty()) {
        if (!svg_) svg_ = std::make_unique<QSvgRenderer>(svgPath_);
        p.setRenderHint(QPainter::Antialiasing);
        svg_->render(&p, stretch_ ? QRectF(rect()) : QRectF(QPointF(0, 0), QSizeF(svgSize_)));
    } else if (stretch_) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), picture_);
    } else {
        p.drawImage(QPoint(0, 0), picture_);
    }
}

void ImageBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QWidget::mouseReleaseEvent(event);
}
