// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/WindowFixture.h"

#include "platform/FirstPaint.h"
#include "platform/Translations.h"
#include "platform/UrlOpener.h"
#include "practice/Random.h"
#include "windows/ReadAloud.h"

#include <QApplication>
#include <QTest>

#include <memory>

WindowFixture::WindowFixture(const std::vector<fixture::Question>& rows, bool createBank) {
    if (createBank) fixture::createBank(dir_.bank(), rows);
    errorbox::setPresenter([this](const errorbox::Box& b) { boxes.push_back(b); });
    errorbox::setQuestionPresenter([this](const errorbox::Box& b, const QStringList& buttons) {
        const QString reply = replies.isEmpty() ? buttons.last() : replies.takeFirst();
        questions.push_back({b, buttons, reply});
        if (!buttons.contains(reply)) qFatal("no button %s", qPrintable(reply));
        return static_cast<int>(buttons.indexOf(reply));
    });
    errorbox::setTextPresenter([this](const errorbox::Box& b) -> std::optional<QString> {
        prompts.push_back(b);
        if (typed.isEmpty()) return std::nullopt;
        return typed.takeFirst();
    });
    previousMaker_ = speech::setMaker([this] { return std::make_unique<FakeVoice>(voiceProblem); });
    installQtChineseTranslation();
    urlopener::setOpener([this](const QString& url) { urls << url; });
    practice::seedRandom(2026);
    build();
}

void WindowFixture::build() {
    main_ = std::make_unique<TFrmMain>();
    FrmMain = main_.get();
    FrmBigImg = new TFrmBigImg(main_.get());
    FrmAbout = new TFrmAbout(main_.get());
    spy_ = std::make_unique<QSignalSpy>(main_.get(), &TFrmMain::questionShown);
}

WindowFixture::~WindowFixture() {
    spy_.reset();
    main_.reset();
    FrmBigImg = nullptr;
    FrmAbout = nullptr;
    errorbox::setPresenter({});
    errorbox::setQuestionPresenter({});
    errorbox::setTextPresenter({});
    speech::setMaker(std::move(previousMaker_));
    urlopener::setOpener({});
}

void WindowFixture::start() {
    // Up to the first paint and the work that waits for it, such as finding
    // the voice.
    const auto painted = std::make_shared<bool>(false);
    firstpaint::whenPainted(main_.get(), [painted] { *painted = true; });
    main_->show();
    QApplication::setActiveWindow(main_.get());
    QApplication::processEvents();
    if (!QTest::qWaitFor([&] { return *painted; })) qFatal("the main window was never painted");
    QApplication::processEvents();
}

void WindowFixture::restart() {
    spy_.reset();
    main_.reset();
    build();
    start();
}

void FakeVoice::say(const QString& text) {
    said << text;
    speaking_ = true;
    emit speakingChanged(true);
}

void FakeVoice::stop() {
    ++stops;
    finish();
}

void FakeVoice::finish() {
    speaking_ = false;
    emit speakingChanged(false);
}

FakeVoice* WindowFixture::voice() const { return static_cast<FakeVoice*>(main_->readAloud->voice()); }

QList<QPair<QString, QString>> WindowFixture::shown() const {
    QList<QPair<QString, QString>> out;
    for (const QList<QVariant>& call : *spy_) out << qMakePair(call.at(0).toString(), call.at(1).toString());
    return out;
}

std::optional<QString> WindowFixture::column(const char* name, qint64 id) const {
    return fixture::readText(dir_.bank(), QStringLiteral("select %1 from tb_test where id=%2").arg(name).arg(id));
}

QString WindowFixture::cell(int displayNo) const {
    return main_->sg->cell((displayNo - 1) % 20, (displayNo - 1) / 20);
}
