// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Speech.h"

#include "platform/ErrorBox.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextToSpeech>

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

// The desktop's engine through Qt's TextToSpeech.
class SystemVoice : public Voice {
public:
    SystemVoice() {
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) {
            problem_ = kNoEngine;
            return;
        }
        tts_ = new QTextToSpeech(this);
        const QList<QLocale> locales = tts_->availableLocales();
        if (locales.isEmpty()) {
            const QString why = tts_->errorString();
            problem_ = QStringLiteral("语音引擎“%1”没有启动，不能朗读。").arg(tts_->engine()) +
                       (why.isEmpty() ? QString() : QStringLiteral("（%1）").arg(why));
            return;
        }
        std::vector<Offer> offers;
        QList<QPair<QLocale, QVoice>> voices;
        for (const QLocale& locale : locales) {
            tts_->setLocale(locale);
            for (const QVoice& voice : tts_->availableVoices()) {
                offers.push_back({locale.name(), locale.language() == QLocale::Chinese, voice.name()});
                voices.append({locale, voice});
            }
        }
        const int chosen = chooseMandarin(offers);
        if (chosen < 0) {
            problem_ = kNoMandarin;
            return;
        }
        tts_->setLocale(voices.at(chosen).first);
        tts_->setVoice(voices.at(chosen).second);
        name_ = tts_->engine() + QStringLiteral("，") + voices.at(chosen).second.name();
        connect(tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
            errorbox::guarded([&] { emit speakingChanged(state == QTextToSpeech::Speaking); });
        });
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
