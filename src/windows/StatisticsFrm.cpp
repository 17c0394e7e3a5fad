// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/StatisticsFrm.h"

#include "core/Clock.h"
#include "modes/ExamSession.h"
#include "platform/ErrorBox.h"
#include "platform/Fonts.h"
#include "progress/StatisticsSource.h"
#include "windows/ExamRecordsFrm.h"
#include "windows/ProgramIcon.h"
#include "windows/StatisticsCharts.h"

#include <QChartView>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QChartView* chartView(QWidget* parent, const char* name) {
    auto* view = new QChartView(parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(320, 220);
    return view;
}

QString percent(int part, int whole) {
    return whole == 0 ? QStringLiteral("0%") : QString::number(100.0 * part / whole, 'f', 1) + QLatin1Char('%');
}

QString chanceText(double chance) {
    if (chance < 0.01) return QStringLiteral("不到1%");
    if (chance > 0.99) return QStringLiteral("超过99%");
    return QStringLiteral("约%1%").arg(qRound(chance * 100));
}

QString predictionText(const progress::ScorePrediction& p) {
    return QStringLiteral("预计考试得分：%1分。一次考试的得分有%2%的可能在%3～%4分之间，及格（%5分及以上）的可能%6。")
        .arg(qRound(p.expected))
        .arg(qRound(100 * p.scoreRangeChance))
        .arg(p.scoreLow)
        .arg(p.scoreHigh)
        .arg(modes::kPassMark)
        .arg(chanceText(p.passChance));
}

QString basisText(const progress::ScorePrediction& p, int questions) {
    QString text = QStringLiteral("依据：做过的%1道题（题库共%2题）最近一次的对错。按各章的判断题和选择题分别估计答对的可能，"
                                  "做过的题少的章节向你整体的正确率靠拢；没有做过的题按同一章、同一题型估计的可能计算；"
                                  "再按全真模拟的组卷比例（各章各题型各占几道）合计。平均得分有80%的可能在%3～%4分之间，"
                                  "每次考试抽到的题不同，一次的得分还会上下浮动。")
                       .arg(p.answers)
                       .arg(questions)
                       .arg(QString::number(p.expectedLow, 'f', 1))
                       .arg(QString::number(p.expectedHigh, 'f', 1));
    text += p.answers < 100 ? QStringLiteral("做过的题还少，范围较宽，只能作个参考。")
                            : QStringLiteral("做过的题越多，范围越窄。");
    return text;
}

}  // namespace

TFrmStatistics::TFrmStatistics(QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                         Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FrmStatistics"));
    setWindowTitle(QStringLiteral("成绩与统计"));
    setWindowIcon(programIcon());
    setModal(false);
    setSizeGripEnabled(true);
    setFont(fonts::tahoma(12));
    resize(1180, 780);

    auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setWordWrap(true);
        return l;
    };
    lblCoverage = label("lblCoverage");
    lblPrediction = label("lblPrediction");
    QFont big = lblPrediction->font();
    big.setBold(true);
    lblPrediction->setFont(big);
    lblPredictionBasis = label("lblPredictionBasis");
    lblPredictionBasis->setTextFormat(Qt::PlainText);
    lblStoreProblem = label("lblStoreProblem");
    lblStoreProblem->setStyleSheet(QStringLiteral("color: #b02010"));

    cvChapters = chartView(this, "cvChapters");
    cvTopics = chartView(this, "cvTopics");
    cvActivity = chartView(this, "cvActivity");
    cvScores = chartView(this, "cvScores");
    FrmExamRecords = new TFrmExamRecords(this);

    auto* missedCaption = new QLabel(QStringLiteral("最常答错的题（答错%1次及以上）").arg(progress::kMissedAtLeast), this);
    lvMissed = new QTreeWidget(this);
    lvMissed->setObjectName(QStringLiteral("lvMissed"));
    lvMissed->setRootIsDecorated(false);
    lvMissed->setSelectionMode(QAbstractItemView::NoSelection);
    lvMissed->setHeaderLabels({QStringLiteral("题号"), QStringLiteral("答错"), QStringLiteral("题目")});
    // Fixed widths: the list can hold every question of the bank, and sizing
    // columns to their contents would lay out all of them.
    lvMissed->setUniformRowHeights(true);
    lvMissed->header()->setStretchLastSection(true);
    lvMissed->setColumnWidth(0, 56);
    lvMissed->setColumnWidth(1, 56);
    btnYCTLX = new QPushButton(QStringLiteral("易错题练习"), this);
    btnYCTLX->setObjectName(QStringLiteral("btnYCTLX"));
    connect(btnYCTLX, &QPushButton::clicked, this, [this] { errorbox::guarded([this] { btnYCTLXClick(); }); });

    auto* missed = new QVBoxLayout;
    missed->addWidget(missedCaption);
    missed->addWidget(lvMissed, 1);
    missed->addWidget(btnYCTLX);

    auto* summary = new QVBoxLayout;
    summary->addWidget(lblCoverage);
    summary->addWidget(lblPrediction);
    summary->addWidget(lblPredictionBasis);
    summary->addWidget(lblStoreProblem);

    auto* grid = new QGridLayout(this);
    grid->addLayout(summary, 0, 0, 1, 3);
    grid->addWidget(cvChapters, 1, 0);
    grid->addWidget(cvTopics, 1, 1);
    grid->addLayout(missed, 1, 2);
    grid->addWidget(cvScores, 2, 0);
    grid->addWidget(FrmExamRecords, 2, 1);
    grid->addWidget(cvActivity, 2, 2);
    grid->setRowStretch(1, 3);  // room for a row of each topic
    grid->setRowStretch(2, 2);
    for (int c = 0; c < 3; ++c) grid->setColumnStretch(c, 1);

    // Answers come one after another: the figures are read again once they
    // pause, so that an answer costs no more with the window open.
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(kRefreshDelayMs);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { errorbox::guarded([this] { RefreshIfShown(); }); });
}

void TFrmStatistics::RefreshSoon() {
    stale_ = true;
    refreshTimer_->start();
}

void TFrmStatistics::RefreshIfShown() {
    if (stale_ && isVisible() && !isMinimized()) Refresh();
}

void TFrmStatistics::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) errorbox::guarded([this] { RefreshIfShown(); });
}

void TFrmStatistics::Refresh() {
    stale_ = false;
    refreshTimer_->stop();
    const progress::LoadedStatistics loaded = progress::loadStatistics(clocks::today());
    figures_ = loaded.figures;
    lblStoreProblem->setText(loaded.storeProblem.isEmpty()
                                 ? QString()
                                 : QStringLiteral("练习历史和考试记录读不出来，下面的数字不含它们。\n") + loaded.storeProblem);
    lblStoreProblem->setVisible(!loaded.storeProblem.isEmpty());
    ShowFigures();
    FrmExamRecords->Refresh();
    emit figuresRead();
}

void TFrmStatistics::ShowFigures() {
    const progress::Readiness& bank = figures_.bank;
    lblCoverage->setText(QStringLiteral("题库共%1题，做过%2题（%3），其中最近一次答对%4题（占做过的%5）。")
                             .arg(bank.questions)
                             .arg(bank.answered)
                             .arg(percent(bank.answered, bank.questions))
                             .arg(bank.right)
                             .arg(percent(bank.right, bank.answered)));
    if (figures_.prediction) {
        lblPrediction->setText(predictionText(*figures_.prediction));
        lblPredictionBasis->setText(basisText(*figures_.prediction, bank.questions));
    } else {
        lblPrediction->setText(QStringLiteral("预计考试得分：无法估计"));
        lblPredictionBasis->setText(figures_.predictionProblem);
    }

    auto replace = [](QChartView* view, QChart* chart) {
        QChart* old = view->chart();
        view->setChart(chart);
        delete old;
    };
    replace(cvChapters, charts::readinessChart(QStringLiteral("各章掌握情况"), figures_.chapters));
    replace(cvTopics, charts::readinessChart(QStringLiteral("各专项掌握情况"), figures_.topics));
    replace(cvActivity, charts::activityChart(figures_.days));
    replace(cvScores, charts::scoreChart(figures_.scores, modes::kPassMark));

    lvMissed->clear();
    QList<QTreeWidgetItem*> items;
    for (const progress::MissedQuestion& m : figures_.mostMissed) {
        auto* item = new QTreeWidgetItem;
        item->setText(0, QString::number(m.id));
        item->setText(1, QStringLiteral("%1次").arg(m.wrong));
        item->setText(2, m.text.section(QLatin1Char('\r'), 0, 0).left(40));
        items << item;
    }
    lvMissed->addTopLevelItems(items);
    btnYCTLX->setEnabled(!figures_.mostMissed.empty());
}

void TFrmStatistics::btnYCTLXClick() {
    Refresh();
    const QStringList ids = progress::mostMissedIds(figures_);
    if (ids.isEmpty()) {
        errorbox::show(errorbox::Icon::Information,
                       QStringLiteral("还没有答错%1次及以上的题目。").arg(progress::kMissedAtLeast));
        return;
    }
    if (startMissedPractice) startMissedPractice(ids);
}
