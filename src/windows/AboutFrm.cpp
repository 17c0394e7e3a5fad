// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/AboutFrm.h"

#include "platform/CaptionLabel.h"
#include "platform/ErrorBox.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/UrlOpener.h"
#include "platform/WindowPlacement.h"
#include "windows/ProgramIcon.h"

#include <QKeyEvent>

TFrmAbout* FrmAbout = nullptr;

TFrmAbout::TFrmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmAbout"));
    setWindowTitle(QStringLiteral("Version Information"));
    setWindowIcon(programIcon());
    setModal(true);
    setFixedSize(354, 238);
    setFont(fonts::tahoma(11));

    imgLogo = new ImageBox(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, 360, 90);  // 6 px wider than the window: the banner's right edge is cut off
    imgLogo->setSvgPicture(QStringLiteral(":/img/banner.svg"), QSize(360, 90));
    imgLogo->setCursor(Qt::PointingHandCursor);

    auto label = [this](const char* name, const QString& caption, QRect r, const QFont& font, const QColor& colour) {
        auto* l = new CaptionLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFont(font);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
        l->setGeometry(r);
        l->setCaption(caption);
        return l;
    };
    const QColor text = palette().color(QPalette::WindowText);
    lblSoftName = label("lblSoftName", QStringLiteral("2013Velomark"), QRect(20, 118, 253, 14), fonts::tahoma(12, true),
                        palette().color(QPalette::Highlight));
    lblLicense = label("lblLicense", QStringLiteral("程序按GPL-3.0-or-later发布，题库按CC BY-SA 4.0发布。"),
                       QRect(20, 197, 314, 13), fonts::tahoma(11), text);
    lblVersion = label("lblVersion", QStringLiteral("最新版本:  2.2"), QRect(20, 149, 74, 13), fonts::tahoma(11), text);
    lblLastUpdated = label("lblLastUpdated", QStringLiteral("更新时间: 2013-11-20"), QRect(20, 173, 111, 13),
                           fonts::tahoma(11), text);

    connect(imgLogo, &ImageBox::clicked, this, [this] { errorbox::guarded([this] { imgLogoClick(imgLogo); }); });
}

void TFrmAbout::imgLogoClick(QObject*) { urlopener::open(urlopener::kHomePage); }

void TFrmAbout::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    centreOnFirstShow(this);
}

// The window has no button, so Esc does not close it.
void TFrmAbout::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}
