// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/StatisticsCharts.h"

#include "platform/ErrorBox.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>

namespace charts {
namespace {

// An axis of counts from 0 that reaches at least `most`, with whole-number
// ticks only: at most five, every `step` apart.
QValueAxis* countAxis(int most) {
    const int step = std::max(1, (most + 3) / 4);
    const int top = step * ((std::max(most, 1) + step - 1) / step);
    auto* axis = new QValueAxis;
    axis->setRange(0, top);
    axis->setTickCount(top / step + 1);
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

QChart* newChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

QBarSet* barSet(const QString& name, const QColor& colour) {
    auto* set = new QBarSet(name);
    set->setColor(colour);
    set->setBorderColor(colour);
    return set;
}

double share(int part, int whole) { return whole == 0 ? 0.0 : 100.0 * part / whole; }

QString readinessTip(const progress::Readiness& r) {
    return QStringLiteral("%1\n共%2题，做过%3题（%4%），最近一次答对%5题（%6%）")
        .arg(r.name)
        .arg(r.questions)
        .arg(r.answered)
        .arg(qRound(share(r.answered, r.questions)))
        .arg(r.right)
        .arg(qRound(share(r.right, r.questions)));
}

}  // namespace

QChart* readinessChart(const QString& title, const std::vector<progress::Readiness>& entries) {
    QChart* chart = newChart(title);
    auto* series = new QHorizontalBarSeries;
    QBarSet* answered = barSet(QStringLiteral("做过"), QColor(0x4a, 0x86, 0xc5));
    QBarSet* right = barSet(QStringLiteral("最近一次答对"), QColor(0x3c, 0xa0, 0x50));
    QStringList labels;
    QStringList tips;
    // Bars are drawn from the bottom up: the last entry goes in first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        labels << QStringLiteral("%1（%2题）").arg(it->label).arg(it->questions);
        *answered << share(it->answered, it->questions);
        *right << share(it->right, it->questions);
        tips << readinessTip(*it);
    }
    series->append(answered);
    series->append(right);
    chart->addSeries(series);
    QObject::connect(series, &QAbstractBarSeries::hovered, chart, [tips](bool on, int index) {
        errorbox::guarded([&] {
            if (on && index >= 0 && index < tips.size()) QToolTip::showText(QCursor::pos(), tips.at(index));
            else QToolTip::hideText();
        });
    });
    auto* categories = new QBarCategoryAxis;
    categories->append(labels);
    // Small enough for a row of each of the bank's topics.
    QFont small = categories->labelsFont();
    small.setPointSize(8);
    categories->setLabelsFont(small);
    categories->setTruncateLabels(false);
    chart->addAxis(categories, Qt::AlignLeft);
    series->attachAxis(categories);
    auto* values = new QValueAxis;
    values->setRange(0, 100);
    values->setTickCount(6);
    values->setLabelFormat(QStringLiteral("%d%%"));
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    return chart;
}

QChart* activityChart(const std::vector<progress::DayCount>& days) {
    QChart* chart = newChart(QStringLiteral("每天答题数（最近%1天）").arg(days.size()));
    chart->legend()->hide();
    auto* series = new QLineSeries;
    series->setName(QStringLiteral("答题数"));
    series->setPointsVisible(true);
    series->setColor(QColor(0x4a, 0x86, 0xc5));
    int most = 1;
    // One point at noon of each day.
    for (const progress::DayCount& d : days) {
        series->append(double(QDateTime(d.day, QTime(12, 0)).toMSecsSinceEpoch()), d.answers);
        most = std::max(most, d.answers);
    }
    chart->addSeries(series);
    auto* time = new QDateTimeAxis;
    time->setFormat(QStringLiteral("MM-dd"));
    time->setTickCount(6);
    if (!days.empty()) time->setRange(days.front().day.startOfDay(), days.back().day.endOfDay());
    chart->addAxis(time, Qt::AlignBottom);
    series->attachAxis(time);
    QValueAxis* values = countAxis(most);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(values);
    return chart;
}

QChart* scoreChart(const std::vector<progress::ScorePoint>& scores, int passMark) {
    QChart* chart = newChart(QStringLiteral("全真模拟考试成绩"));
    // One step to the right for each exam, so that ten exams of one day are
    // as readable as one exam a day; the dates mark where each day begins.
    auto* line = new QLineSeries;
    line->setName(QStringLiteral("得分"));
    line->setPointsVisible(true);
    QStringList tips;
    for (size_t i = 0; i < scores.size(); ++i) {
        line->append(double(i), scores[i].score);
        tips << QStringLiteral("%1  %2分")
                    .arg(scores[i].startedAt.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                    .arg(scores[i].score);
    }
    QObject::connect(line, &QLineSeries::hovered, chart, [tips](const QPointF& point, bool on) {
        errorbox::guarded([&] {
            const int index = qRound(point.x());
            if (on && index >= 0 && index < tips.size()) QToolTip::showText(QCursor::pos(), tips.at(index));
            else QToolTip::hideText();
        });
    });
    const double last = std::max<double>(1, double(scores.size()) - 1);
    auto* pass = new QLineSeries;
    pass->setName(QStringLiteral("及格线%1分").arg(passMark));
    pass->setColor(QColor(0xd0, 0x40, 0x30));
    pass->append(-0.5, passMark);
    pass->append(last + 0.5, passMark);
    chart->addSeries(pass);
    chart->addSeries(line);

    auto* dates = new QCategoryAxis;
    dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dates->setRange(-0.5, last + 0.5);
    dates->setTitleText(scores.empty() ? QStringLiteral("还没有考试记录") : QStringLiteral("每次考试（按时间先后）"));
    for (const auto& [label, index] : dayMarks(scores)) dates->append(label, index);
    chart->addAxis(dates, Qt::AlignBottom);
    auto* points = new QValueAxis;
    points->setRange(0, 100);
    points->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(points, Qt::AlignLeft);
    for (QLineSeries* s : {pass, line}) {
        s->attachAxis(dates);
        s->attachAxis(points);
    }
    return chart;
}

std::vector<std::pair<QString, int>> dayMarks(const std::vector<progress::ScorePoint>& scores) {
    std::vector<std::pair<QString, int>> days;  // each day's date and its first exam
    if (scores.empty()) return days;
    const bool years = scores.front().startedAt.toLocalTime().date().year() !=
                       scores.back().startedAt.toLocalTime().date().year();
    const QString format = years ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("MM-dd");
    QDate previous;
    for (size_t i = 0; i < scores.size(); ++i) {
        const QDate day = scores[i].startedAt.toLocalTime().date();
        if (day != previous) days.push_back({day.toString(format), static_cast<int>(i)});
        previous = day;
    }
    // At most kMostDayMarks, evenly picked, the first day always among them.
    if (days.size() > size_t(kMostDayMarks)) {
        const size_t step = (days.size() + kMostDayMarks - 1) / kMostDayMarks;
        std::vector<std::pair<QString, int>> picked;
        for (size_t i = 0; i < days.size(); i += step) picked.push_back(days[i]);
        days = picked;
    }
    return days;
}

}  // namespace charts
