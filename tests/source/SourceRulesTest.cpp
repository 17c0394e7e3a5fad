// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of the source tree that no compiler checks: which folder may include
// from which (the README's table of folders states it), where statements
// and time readings may live, that failures are told apart by their codes and
// not by their texts, and that every slot goes through the error guard.
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

const QString kRoot = QStringLiteral(VELOMARK_SOURCE_DIR);

QString read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

struct Source {
    QString path;    // from the repository's root, e.g. "src/store/Questions.cpp"
    QString folder;  // the layer, e.g. "store"
    QString text;
};

// Every source file of the program, under src/.
std::vector<Source> programSources() {
    std::vector<Source> out;
    QDirIterator it(kRoot + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(kRoot.size() + 1);
        out.push_back({relative, relative.section(QLatin1Char('/'), 1, 1), read(path)});
    }
    std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return out;
}

// The text without its comments, so that a rule looks at code only.
QString withoutComments(const QString& text) {
    static const QRegularExpression comments(QStringLiteral("//[^\\n]*|/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    return QString(text).remove(comments);
}

// The string literals of a text, their contents as written.
QStringList literals(const QString& text) {
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    QStringList out;
    for (auto it = literal.globalMatch(withoutComments(text)); it.hasNext();) out << it.next().captured(1);
    return out;
}

// The allowed directions from the README: in its table of folders, the last
// column of each src/ folder's row names the folders it may include from.
QMap<QString, QSet<QString>> allowedIncludes(const QString& readme) {
    static const QRegularExpression row(QStringLiteral("^\\|\\s*`src/([a-z]+)`\\s*\\|.*\\|([^|]*)\\|\\s*$"),
                                        QRegularExpression::MultilineOption);
    static const QRegularExpression name(QStringLiteral("`([a-z]+)`"));
    QMap<QString, QSet<QString>> allowed;
    for (auto it = row.globalMatch(readme); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QSet<QString>& from = allowed[m.captured(1)];
        from << m.captured(1);
        for (auto n = name.globalMatch(m.captured(2)); n.hasNext();) from << n.next().captured(1);
    }
    return allowed;
}

}  // namespace

TEST(SourceRules, EveryIncludeGoesDownTheLayersTheReadmeStates) {
    const QMap<QString, QSet<QString>> allowed = allowedIncludes(read(kRoot + QStringLiteral("/README.md")));
    ASSERT_GE(allowed.size(), 9) << "the README's table of folders gives no directions";
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([a-z]+)/"),
                                            QRegularExpression::MultilineOption);
    QStringList wrong;
    for (const Source& s : programSources()) {
        if (!allowed.contains(s.folder)) {
            wrong << s.path + QStringLiteral(": a folder the README's table does not list");
            continue;
        }
        for (auto it = include.globalMatch(s.text); it.hasNext();) {
            const QString to = it.next().captured(1);
            if (!allowed[s.folder].contains(to)) wrong << s.path + QStringLiteral(" includes from ") + to;
        }
    }
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
}

// A statement's text appears only in the stores (and the access layer's own
// transactions); everything else calls their named functions.
TEST(SourceRules, StatementsLiveInTheStores) {
    static const QRegularExpression statement(
        QStringLiteral("^\\s*(select|insert|update|delete|replace|create|drop|alter|pragma|attach|detach|vacuum|"
                       "begin|commit|rollback|with)\\s"),
        QRegularExpression::CaseInsensitiveOption);
    const QSet<QString> stores = {QStringLiteral("store"), QStringLiteral("progress"), QStringLiteral("sqlite")};
    QStringList found;
    for (const Source& s : programSources()) {
        if (stores.contains(s.folder)) continue;
        for (const QString& text : literals(s.text))
            if (statement.match(text).hasMatch()) found << s.path + QStringLiteral(": \"") + text + QLatin1Char('"');
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The access layer's own texts are for the learner to read; no other code
// looks into them to find out what failed: the error's code says that.
TEST(SourceRules, FailuresAreToldApartByTheirCodesNotTheirTexts) {
    const QStringList texts = {QStringLiteral("Error ["),          QStringLiteral("no such table"),
                               QStringLiteral("Could not prepare"), QStringLiteral("Field not found"),
                               QStringLiteral("database is locked"), QStringLiteral("readonly database"),
                               QStringLiteral("not a database"),   QStringLiteral("disk image is malformed")};
    QStringList found;
    for (const Source& s : programSources()) {
        if (s.folder == QLatin1String("sqlite")) continue;
        for (const QString& literal : literals(s.text))
            for (const QString& t : texts)
                if (literal.contains(t)) found << s.path + QStringLiteral(": \"") + literal + QLatin1Char('"');
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// Dates and durations come from the one clock (core/Clock.h), which the tests
// replace; nothing else asks the system for the time.
TEST(SourceRules, OnlyTheClockReadsTheTime) {
    static const QRegularExpression reading(
        QStringLiteral("currentDateTime|currentDate\\b|QTime::currentTime|currentMSecsSinceEpoch|"
                       "currentSecsSinceEpoch|steady_clock|system_clock|QElapsedTimer|clock_gettime|"
                       "gettimeofday|\\btime\\(nullptr\\)|\\btime\\(NULL\\)"));
    // The random generator's seed is no reading of time that matters: any
    // high-resolution reading serves.
    const QSet<QString> allowed = {QStringLiteral("src/core/Clock.cpp"), QStringLiteral("src/practice/Random.cpp")};
    QStringList found;
    for (const Source& s : programSources())
        if (!allowed.contains(s.path) && reading.match(withoutComments(s.text)).hasMatch()) found << s.path;
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// An error thrown through Qt's dispatch of a signal is undefined behaviour:
// every lambda connected to a signal, or run by a timer, goes through the
// error guard, which shows the error and lets the event loop go on.
TEST(SourceRules, EverySlotGoesThroughTheErrorGuard) {
    static const QRegularExpression call(QStringLiteral("\\b(connect|singleShot)\\s*\\("));
    static const QRegularExpression lambda(QStringLiteral("\\[[^\\]]*\\]\\s*(\\([^)]*\\))?\\s*(mutable\\s*)?\\{"));
    QStringList unguarded;
    int lambdas = 0;
    for (const Source& s : programSources()) {
        const QString code = withoutComments(s.text);
        for (auto it = call.globalMatch(code); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // The call's whole argument list, to its closing parenthesis.
            qsizetype end = m.capturedEnd();
            for (int depth = 1; end < code.size() && depth > 0; ++end) {
                if (code.at(end) == QLatin1Char('(')) ++depth;
                else if (code.at(end) == QLatin1Char(')')) --depth;
            }
            const QString arguments = code.mid(m.capturedEnd(), end - m.capturedEnd());
            if (!lambda.match(arguments).hasMatch()) continue;
            ++lambdas;
            if (!arguments.contains(QStringLiteral("errorbox::guarded")))
                unguarded << s.path + QStringLiteral(": ") + arguments.simplified().left(120);
        }
    }
    EXPECT_GT(lambdas, 20);  // the rule found the program's slots
    EXPECT_TRUE(unguarded.isEmpty()) << unguarded.join(QLatin1Char('\n')).toStdString();
}
