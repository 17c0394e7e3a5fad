// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Speech.h"

#include "platform/ErrorBox.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextToSpeech>
#include <QThread>

namespace speech {
namespace {

Maker& maker() {
    static Maker m;
    return m;
}

const QString kNoEngine = QStringLiteral(
    "没有找到语音引擎，不能朗读。朗读需要 Qt 的语音插件（Debian 软件包 qt6-speech-speechd-plugin）。");
const QString kNoMandarin = QStringLiteral(
    "语音引擎没有普通话的声音，不能朗读。朗读需要 espeak-ng 的普通话语音（Debian 软件包 "
    "speech-dispatcher-espeak-ng）。");

const QString kLooking = QStringLiteral("正在查找语音引擎…");

// What looking for the engine's Mandarin voice found: the engine and the
// voice by their names, or why there is none.
struct Found {
    QString problem;
    QString engine;
    QString locale;
    QString voice;
};

Found failed(const QString& why) {
    Found found;
    found.problem = why;
    return found;
}

Found lookForMandarin(QTextToSpeech& tts) {
    const QList<QLocale> locales = tts.availableLocales();
    if (locales.isEmpty()) {
        const QString why = tts.errorString();
        return failed(QStringLiteral("语音引擎“%1”没有启动，不能朗读。").arg(tts.engine()) +
                      (why.isEmpty() ? QString() : QStringLiteral("（%1）").arg(why)));
    }
    std::vector<Offer> offers;
    for (const QLocale& locale : locales) {
        tts.setLocale(locale);
        for (const QVoice& voice : tts.availableVoices())
            offers.push_back({locale.name(), locale.language() == QLocale::Chinese, voice.name()});
    }
    const int chosen = chooseMandarin(offers);
    if (chosen < 0) return failed(kNoMandarin);
    return {QString(), tts.engine(), offers[chosen].locale, offers[chosen].voice};
}

// The desktop's engine through Qt's TextToSpeech. Making the engine the
// first time may start its daemon and load its voices, which takes a second
// or more (and much longer where the daemon cannot start): that is done on a
// thread of its own, and until it is done the voice says it is still looking.
// The engine the voice then reads with is made on the window's thread and
// finds the daemon running.
class SystemVoice : public Voice {
public:
    SystemVoice() {
        if (QTextToSpeech::availableEngines().isEmpty()) {
            problem_ = kNoEngine;
            return;
        }
        problem_ = kLooking;
        auto found = std::make_shared<Found>();
        lookup_ = QThread::create([found] {
            QTextToSpeech tts;
            *found = lookForMandarin(tts);
        });
        connect(lookup_, &QThread::finished, this, [this, found] { errorbox::guarded([&] { use(*found); }); });
        lookup_->start();
    }

    ~SystemVoice() override {
        // The lookup ends by itself; the program waits for it rather than
        // leave a thread running past the voice.
        if (lookup_) {
            lookup_->wait();
            delete lookup_;
        }
    }

    QString problem() const override { return problem_; }
    QString name() const override { return name_; }
    void say(const QString& text) override {
        if (!problem_.isEmpty()) return;
        tts_->stop();
        tts_->say(text);
    }
    void stop() override {
        if (problem_.isEmpty()) tts_->stop();
    }
    bool speaking() const override { return problem_.isEmpty() && tts_->state() == QTextToSpeech::Speaking; }

private:
    void use(const Found& found) {
        problem_ = found.problem;
        if (problem_.isEmpty()) choose(found);
        emit problemChanged();
    }

    void choose(const Found& found) {
        tts_ = new QTextToSpeech(found.engine, this);
        for (const QLocale& locale : tts_->availableLocales()) {
            if (locale.name() != found.locale) continue;
            tts_->setLocale(locale);
            for (const QVoice& voice : tts_->availableVoices()) {
                if (voice.name() != found.voice) continue;
                tts_->setVoice(voice);
                name_ = tts_->engine() + QStringLiteral("，") + voice.name();
                connect(tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
                    errorbox::guarded([&] { emit speakingChanged(state == QTextToSpeech::Speaking); });
                });
                return;
            }
        }
        // The engine offered the voice a moment ago and no longer does.
        problem_ = kNoMandarin;
    }

    QThread* lookup_ = nullptr;
    QTextToSpeech* tts_ = nullptr;
    QString problem_;
    QString name_;
};

class SilentVoice : public Voice {
public:
    explicit SilentVoice(QString problem) : problem_(std::move(problem)) {}
    QString problem() const override { return problem_; }
    QString name() const override { return {}; }
    void say(const QString&) override {}
    void stop() override {}
    bool speaking() const override { return false; }

private:
    QString problem_;
};

}  // namespace

std::unique_ptr<Voice> silentVoice(const QString& problem) { return std::make_unique<SilentVoice>(problem); }

Maker setMaker(Maker m) {
    Maker old = std::move(maker());
    maker() = std::move(m);
    return old;
}

std::unique_ptr<Voice> mandarinVoice() {
    if (maker()) return maker()();
    return std::make_unique<SystemVoice>();
}

int chooseMandarin(const std::vector<Offer>& offers) {
    static const QRegularExpression chinese(QStringLiteral("chinese|mandarin|cmn|普通话|汉语|中文"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression cantonese(QStringLiteral("cantonese|yue|粤"),
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression pinyin(QStringLiteral("pinyin"), QRegularExpression::CaseInsensitiveOption);
    int best = -1;
    int bestScore = 0;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        const Offer& o = offers[i];
        if (cantonese.match(o.voice).hasMatch() || cantonese.match(o.locale).hasMatch()) continue;
        if (!o.chinese && !chinese.match(o.voice).hasMatch()) continue;
        const int score = 1 + (pinyin.match(o.voice).hasMatch() ? 4 : 0) +
                          (o.locale.endsWith(QStringLiteral("_CN")) ? 2 : 0);
        if (score > bestScore) best = i, bestScore = score;
    }
    return best;
}

}  // namespace speech
