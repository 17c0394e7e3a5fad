// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLabel>

// A label with a caption. A carriage return in the caption starts a new line
// on screen while caption() keeps the text exactly as set. With auto-size on
// the label takes the size of its caption, keeping its top-left corner; with
// auto-size off it keeps its size and, with word wrap, wraps inside it.
class CaptionLabel : public QLabel {
    Q_OBJECT
public:
    explicit CaptionLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }

    void setAutoSize(bool on);
    bool autoSize() const { return autoSize_; }
    // The size auto-size gives: QLabel's size hint, found with less work.
    QSize captionSize() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void fit();
    QString caption_;
    bool autoSize_ = true;
};
