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

// What looking for the engine's Mandarin voice found: its name for the
// tooltip, or why there is none.
struct Found {
    QString problem;
    QString name;
};

Found failed(const QString& why) { return {why, QString()}; }

// Chooses the engine's Mandarin voice and leaves the engine set to it.
Found useMandarin(QTextToSpeech& tts) {
    const QList<QLocale> locales = tts.availableLocales();
    if (locales.isEmpty()) {
        const QString why = tts.errorString();
        return failed(QStringLiteral("语音引擎“%1”没有启动，不能朗读。").arg(tts.engine()) +
                      (why.isEmpty() ? QString() : QStringLiteral("（%1）").arg(why)));
    }
    std::vector<Offer> offers;
    QList<QPair<QLocale, QVoice>> voices;
    for (const QLocale& locale : locales) {
        tts.setLocale(locale);
        for (const QVoice& voice : tts.availableVoices()) {
            offers.push_back({locale.name(), locale.language() == QLocale::Chinese, voice.name()});
            voices.append({locale, voice});
        }
    }
    const int chosen = chooseMandarin(offers);
    if (chosen < 0) return failed(kNoMandarin);
    tts.setLocale(voices.at(chosen).first);
    tts.setVoice(voices.at(chosen).second);
    return {QString(), tts.engine() + QStringLiteral("，") + voices.at(chosen).second.name()};
}

// The desktop's engine through Qt's TextToSpeech. Making the engine takes a
// second or more (it connects to the speech daemon, starting it if need be,
// and lists its voices), and much longer where the daemon cannot start, so
// the engine is made and lives on a thread of its own for the voice's life:
// the window's thread only sends it the text and hears its state. Until the
// engine is made, the voice says it is still looking.
class SystemVoice : public Voice {
public:
    SystemVoice() {
        if (QTextToSpeech::availableEngines().isEmpty()) {
            problem_ = kNoEngine;
            return;
        }
        problem_ = kLooking;
        home_ = new QObject;  // the engine's parent, on the engine's thread
        home_->moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(home_, [this, home = home_] {
            auto* tts = new QTextToSpeech(home);
            const Found found = useMandarin(*tts);
            connect(tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
                errorbox::guarded([&] {
                    speaking_ = state == QTextToSpeech::Speaking;
                    emit speakingChanged(speaking_);
                });
            });
            QMetaObject::invokeMethod(this, [this, tts, found] { errorbox::guarded([&] { use(tts, found); }); });
        });
    }

    ~SystemVoice() override {
        if (!home_) return;
        // The engine goes with its thread; a lookup under way ends first.
        home_->deleteLater();
        thread_.quit();
        thread_.wait();
    }

    QString problem() const override { return problem_; }
    QString name() const override { return name_; }
    void say(const QString& text) override {
        if (!problem_.isEmpty()) return;
        QMetaObject::invokeMethod(tts_, [tts = tts_, text] {
            tts->stop();
            tts->say(text);
        });
    }
    void stop() override {
        if (problem_.isEmpty()) QMetaObject::invokeMethod(tts_, [tts = tts_] { tts->stop(); });
    }
    bool speaking() const override { return problem_.isEmpty() && speaking_; }

private:
    void use(QTextToSpeech* tts, const Found& found) {
        tts_ = tts;
        problem_ = found.problem;
        name_ = found.name;
        emit problemChanged();
    }

    QThread thread_;
    QObject* home_ = nullptr;
    QTextToSpeech* tts_ = nullptr;  // lives on thread_
    QString problem_;
    QString name_;
    bool speaking_ = false;  // as the engine last told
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
