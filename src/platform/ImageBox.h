// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QSize>
#include <QWidget>
#include <memory>

class QSvgRenderer;

// An image control: keeps its own copy of a picture and draws it at its
// natural size from the top-left corner, or stretched to the control.
// The program's own pictures are SVG and are drawn as vectors at paint time,
// so they stay sharp at any device pixel ratio; each is read when it is
// first drawn, so a picture on a hidden control costs nothing until shown.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);
    ~ImageBox() override;

    void setPicture(const QImage& picture);  // keeps a copy
    // An SVG drawn at naturalSize (logical pixels), or stretched.
    void setSvgPicture(const QString& path, const QSize& naturalSize);
    void clearPicture();
    bool hasPicture() const { return !picture_.isNull() || !svgPath_.isEmpty(); }
    const QImage& picture() const { return picture_; }

    void setStretch(bool on);
    bool stretch() const { return stretch_; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    QString svgPath_;
    std::unique_ptr<QSvgRenderer> svg_;  // made at the first paint
    QSize svgSize_;
    bool stretch_ = false;
};
