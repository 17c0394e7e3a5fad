// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Answers questions in the real main window, offscreen, until it is killed.
// Run in a folder that holds drv2013.db. Prints one line to standard output:
//   "ready"          once the window is shown (every stored answer blanked)
//   "begin ID X"     before the answer X is given to question ID
//   "done ID X"      after the answer's handler returned
// X is A to D, or T and F for "对" and "错".
#include "platform/ErrorBox.h"
#include "platform/Speech.h"
#include "practice/Random.h"
#include "windows/ProgramWindows.h"

#include <QApplication>
#include <QPushButton>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

void say(const QByteArray& line) {
    const QByteArray out = line + '\n';
    if (::write(STDOUT_FILENO, out.constData(), static_cast<size_t>(out.size())) != out.size()) std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || ::chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: answer_until_killed FOLDER-WITH-BANK SEED\n");
        return 2;
    }
    const auto seed = std::strtoull(argv[2], nullptr, 10);
    QApplication app(argc, argv);
    // A message box would wait for a click that never comes: write it out.
    errorbox::setPresenter([](const errorbox::Box& box) { std::fprintf(stderr, "box: %s\n", qPrintable(box.text)); });
    // No speech engine is started for a window killed two hundred times.
    speech::setMaker([] { return speech::silentVoice(QStringLiteral("crash test")); });

    ProgramWindows windows;
    TFrmMain& main = windows.main;
    main.show();
    QApplication::processEvents();
    practice::seedRandom(seed);
    say("ready");

    const struct {
        QPushButton* button;
        const char* code;
    } choices[] = {{main.btnA, "A"},        {main.btnB, "B"},      {main.btnC, "C"},
                   {main.btnD, "D"},        {main.btnCorrect, "T"}, {main.btnWrong, "F"}};
    for (;;) {
        const int id = practice::randomFrom1To(902);
        main.SelectQuestionCell(QString::number(id));
        // One of the answer buttons on the screen, as the learner would press it.
        const bool choice = main.btnA->isVisible();
        const int pick = choice ? practice::randomFrom1To(4) - 1 : 4 + practice::randomFrom1To(2) - 1;
        const QByteArray what = QByteArray::number(id) + ' ' + choices[pick].code;
        say("begin " + what);
        choices[pick].button->click();
        say("done " + what);
    }
}
