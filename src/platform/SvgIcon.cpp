// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SvgIcon.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <utility>

namespace svgicon {
namespace {

class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QString path) : path_(std::move(path)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(path_); }
    QString key() const override { return QStringLiteral("velomark-svg"); }
    bool isNull() override { return !QFileInfo::exists(path_); }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    // size is in device pixels here: QIcon asks for the size times the
    // device pixel ratio and marks the pixmap with the ratio itself.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.isEmpty()) return {};
        const quint64 key = (quint64(size.width()) << 32) | (quint64(size.height()) << 8) | (quint64(mode) << 1) |
                            quint64(state);
        if (const auto found = cache_.constFind(key); found != cache_.constEnd()) return *found;
        QPixmap made = mode == QIcon::Normal ? drawn(size) : styled(mode, pixmap(size, QIcon::Normal, state));
        cache_.insert(key, made);
        return made;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap pm = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        pm.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, pm);
    }

private:
    QPixmap drawn(const QSize& size) const {
        QSvgRenderer svg(path_);
        if (!svg.isValid()) return {};
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        p.end();
        return QPixmap::fromImage(std::move(image));
    }

    static QPixmap styled(QIcon::Mode mode, const QPixmap& normal) {
        if (normal.isNull() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return normal;
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, normal, &option);
    }

    QString path_;
    QHash<quint64, QPixmap> cache_;
};

}  // namespace

QIcon fromFile(const QString& path) { return QIcon(new SvgIconEngine(path)); }

}  // namespace svgicon
