// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's espeak-ng reads the bank's questions in Mandarin: with the voice
// the program chooses among espeak-ng's Chinese voices, every question of
// the built bank, as reading aloud words it, is read with Mandarin sounds
// only, and a real question becomes speech in a WAV file that is not silence.
#include "platform/Speech.h"
#include "practice/SpokenText.h"
#include "support/FixtureBank.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

QString run(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(VELOMARK_ESPEAK), arguments);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000) || p.exitCode() != 0) ADD_FAILURE() << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The espeak-ng voice file the program's choice falls on, from the voices
// espeak-ng lists ("Pty Language Age/Gender VoiceName File ...").
QString chosenVoiceFile() {
    std::vector<speech::Offer> offers;
    QStringList files;
    for (const QString& line : run({"--voices"}).split('\n').mid(1)) {
        const QStringList columns = line.simplified().split(' ');
        if (columns.size() < 5) continue;
        const QString language = columns[1];
        offers.push_back({language, language == "zh" || language.startsWith("cmn"), QString(columns[3]).replace("_", " ")});
        files << columns[4];
    }
    const int chosen = speech::chooseMandarin(offers);
    return chosen < 0 ? QString() : files.at(chosen);
}

// Every question of a copy of the built bank as reading it aloud words it.
QStringList spokenBank(const QString& bank) {
    QStringList texts;
    const int count = fixture::readText(bank, "select count(*) from tb_test").value_or("0").toInt();
    for (int id = 1; id <= count; ++id) {
        auto column = [&](const char* name) {
            return fixture::readText(bank, QStringLiteral("select %1 from tb_test where id=%2").arg(name).arg(id))
                .value_or(QString());
        };
        texts << practice::spokenText({QString::number(id), column("question"), column("testType") == "1",
                                       {column("optionA"), column("optionB"), column("optionC"), column("optionD")},
                                       column("testCategory") != "1"});
    }
    return texts;
}

struct Wave {
    int rate = 0;
    std::vector<qint16> samples;
};

// A PCM WAV file of 16-bit mono samples, as espeak-ng writes it.
Wave readWave(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QDataStream in(&file);
    in.setByteOrder(QDataStream::LittleEndian);
    char riff[12];
    if (in.readRawData(riff, 12) != 12 || QByteArray(riff, 4) != "RIFF" || QByteArray(riff + 8, 4) != "WAVE") return {};
    Wave wave;
    while (!in.atEnd()) {
        char id[4];
        quint32 size = 0;
        in.readRawData(id, 4);
        in >> size;
        if (QByteArray(id, 4) == "fmt ") {
            const QByteArray fmt = file.read(size);
            QDataStream f(fmt);
            f.setByteOrder(QDataStream::LittleEndian);
            quint16 format = 0, channels = 0, bits = 0;
            quint32 rate = 0, byteRate = 0;
            quint16 align = 0;
            f >> format >> channels >> rate >> byteRate >> align >> bits;
            if (format != 1 || channels != 1 || bits != 16) return {};
            wave.rate = static_cast<int>(rate);
        } else if (QByteArray(id, 4) == "data") {
            // espeak-ng writing to a file it cannot seek in leaves the size
            // unset; the samples run to the end then.
            const qint64 bytes = size == 0 || size == 0xFFFFFFFF ? file.size() - file.pos() : qint64(size);
            wave.samples.resize(static_cast<size_t>(bytes / 2));
            for (qint16& s : wave.samples) in >> s;
            break;
        } else {
            file.seek(file.pos() + size);
        }
    }
    return wave;
}

}  // namespace

TEST(MandarinVoice, EveryQuestionOfTheBankIsReadWithMandarinSoundsOnly) {
    const QString voice = chosenVoiceFile();
    ASSERT_FALSE(voice.isEmpty()) << "espeak-ng offers no Mandarin voice";
    QTemporaryDir dir;
    const QString bank = dir.filePath("drv2013.db");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELOMARK_BANK_FILE), bank));
    const QStringList texts = spokenBank(bank);
    ASSERT_EQ(texts.size(), 902);
    // One line of phonemes a question; espeak-ng marks a switch to another
    // language's sounds with its name, as "(en)".
    const QStringList phonemes =
        run({"-v", voice, "-q", "-x", "--stdin"}, texts.join("\n").toUtf8()).split('\n', Qt::SkipEmptyParts);
    EXPECT_GE(phonemes.size(), texts.size());
    static const QRegularExpression otherLanguage(QStringLiteral("\\((?!cmn\\))[a-z-]+\\)"));
    QStringList foreign;
    for (const QString& line : phonemes)
        if (otherLanguage.match(line).hasMatch()) foreign << line;
    EXPECT_TRUE(foreign.isEmpty()) << foreign.size() << " lines, the first: " << foreign.value(0).toStdString();
}

TEST(MandarinVoice, ARealQuestionBecomesSpeechThatIsNotSilence) {
    const QString voice = chosenVoiceFile();
    ASSERT_FALSE(voice.isEmpty());
    QTemporaryDir dir;
    const QString bank = dir.filePath("drv2013.db");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELOMARK_BANK_FILE), bank));
    // The bank's first question: a choice question naming a vehicle class.
    const QString text = spokenBank(bank).first();
    ASSERT_TRUE(text.contains(QStringLiteral("C 1"))) << text.toStdString();
    const QString wav = dir.filePath("question.wav");
    run({"-v", voice, "-w", wav, text});
    const Wave wave = readWave(wav);
    ASSERT_GT(wave.rate, 0);
    const double seconds = double(wave.samples.size()) / wave.rate;
    // A question of some 60 characters and four options takes seconds to say.
    EXPECT_GT(seconds, 5.0);
    double sum = 0;
    size_t loud = 0;
    for (qint16 s : wave.samples) {
        sum += double(s) * s;
        if (std::abs(int(s)) > 1000) ++loud;
    }
    const double rms = std::sqrt(sum / double(wave.samples.size()));
    EXPECT_GT(rms, 500.0);
    EXPECT_GT(double(loud) / double(wave.samples.size()), 0.1);  // sound across the file, not one click
}
