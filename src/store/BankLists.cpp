// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/BankLists.h"

#include "sqlite/ResultTable.h"
#include "store/BankColumns.h"
#include "store/QuestionId.h"
#include "store/SQLiteHelper.h"

namespace store {

BookIds wrongQuestionIds() {
    const auto table = QueryBank(QStringLiteral("select id from tb_test where easyWrong='Y' order by id"));
    BookIds book;
    for (int r = 0; r < table->rowCount(); ++r) {
        const QString id = table->textAt(r, 0);
        (isQuestionId(id) ? book.ids : book.refused) << id;
    }
    return book;
}

std::vector<ChapterCount> chapterCounts() {
    const auto table =
        QueryBank(QStringLiteral("select chapter, count(*) from tb_test where chapter is not null group by chapter"));
    std::vector<ChapterCount> counts;
    for (int r = 0; r < table->rowCount(); ++r) counts.push_back({table->textAt(r, 0), table->textAt(r, 1).toInt()});
    return counts;
}

QStringList chapterIds(int chapter) {
    const auto table = QueryBank(QStringLiteral("select id from tb_test where chapter=?1 order by id"), {qint64(chapter)});
    QStringList ids;
    for (int r = 0; r < table->rowCount(); ++r) ids << table->textAt(r, 0);
    return ids;
}

std::vector<QuestionTopics> questionTopics() {
    const auto table = QueryBank(QStringLiteral("select id, topics from tb_test order by id"));
    std::vector<QuestionTopics> rows;
    rows.reserve(table->rowCount());
    for (int r = 0; r < table->rowCount(); ++r) rows.push_back({table->textAt(r, 0), table->textAt(r, 1)});
    return rows;
}

std::vector<PaperQuestion> paperQuestions() {
    const auto table =
        QueryBank(QStringLiteral("select id, testType, chapter from tb_test where chapter is not null order by id"));
    std::vector<PaperQuestion> rows;
    rows.reserve(table->rowCount());
    for (int r = 0; r < table->rowCount(); ++r)
        rows.push_back({table->textAt(r, 0), table->textAt(r, 1), table->textAt(r, 2)});
    return rows;
}

std::vector<FigureQuestion> figureQuestions() {
    // The columns are the program's own names, chosen here; an older bank
    // gives NULL in their place.
    const QString chapter = hasColumn(QStringLiteral("chapter")) ? QStringLiteral("chapter") : QStringLiteral("null");
    const QString topics = hasColumn(QStringLiteral("topics")) ? QStringLiteral("topics") : QStringLiteral("null");
    const auto table = QueryBank(
        QStringLiteral("select id, testType, %1, %2, question from tb_test order by id").arg(chapter, topics));
    std::vector<FigureQuestion> rows;
    rows.reserve(table->rowCount());
    for (int r = 0; r < table->rowCount(); ++r)
        rows.push_back({table->textAt(r, 0), table->textAt(r, 1), table->textAt(r, 2), table->textAt(r, 3),
                        table->textAt(r, 4)});
    return rows;
}

std::vector<SearchableQuestion> searchableQuestions() {
    // Every row is read and the words are matched by the caller: the text is
    // GBK bytes, which SQL's own matching cannot compare as the learner means.
    const QString explain = hasColumn(QStringLiteral("explain")) ? QStringLiteral("explain") : QStringLiteral("null");
    const auto table = QueryBank(
        QStringLiteral("select id, question, optionA, optionB, optionC, optionD, %1 from tb_test order by id").arg(explain));
    std::vector<SearchableQuestion> rows;
    rows.reserve(table->rowCount());
    for (int r = 0; r < table->rowCount(); ++r)
        rows.push_back({table->textAt(r, 0),
                        table->textAt(r, 1),
                        {table->textAt(r, 2), table->textAt(r, 3), table->textAt(r, 4), table->textAt(r, 5)},
                        table->textAt(r, 6)});
    return rows;
}

}  // namespace store
