// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading text aloud in Mandarin through the desktop's speech engine. Tests
// replace the maker with a voice of their own, to hear what would be read.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace speech {

// One voice that reads Mandarin, or why there is none. Reading runs beside
// the event loop: say() returns at once. Finding the engine may run beside
// it too: until then problem() says the voice is still being looked for.
class Voice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Empty when the voice can read; otherwise why not, in the learner's
    // words.
    virtual QString problem() const = 0;
    // The engine and the voice, for the button's tooltip.
    virtual QString name() const = 0;
    // Reads the text, after stopping what was being read.
    virtual void say(const QString& text) = 0;
    virtual void stop() = 0;
    virtual bool speaking() const = 0;

signals:
    void speakingChanged(bool speaking);
    // problem() changed: the engine was found, or found wanting.
    void problemChanged();
};

using Maker = std::function<std::unique_ptr<Voice>()>;
// Replaces how the voice is made; returns the previous maker. An empty maker
// restores the desktop's engine.
Maker setMaker(Maker maker);

// The voice to read with: the desktop's engine with its best Mandarin voice,
// or a voice whose problem() says why there is none.
std::unique_ptr<Voice> mandarinVoice();

// A voice that cannot read, for the given reason: what a program without
// speech, or a test, puts in place through setMaker.
std::unique_ptr<Voice> silentVoice(const QString& problem);

// A voice an engine offers, under one of its languages.
struct Offer {
    QString locale;    // as the engine names it, e.g. "zh_CN"
    bool chinese = false;  // the locale's language is Chinese
    QString voice;     // the voice's name
};
// The index of the offer to read Mandarin with, or -1 when none reads it:
// a voice of a Chinese locale or one named Chinese or Mandarin, never a
// Cantonese one; of these, first one that reads Latin letters as pinyin
// (espeak-ng's Mandarin voice that reads the characters' pinyin in
// Mandarin; its other one reads it with English sounds), then one of
// mainland China, then the first.
int chooseMandarin(const std::vector<Offer>& offers);

}  // namespace speech
