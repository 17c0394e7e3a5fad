// SPDX-FileCopyrightText: 2026 Velomark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/MainFrm.h"

#include "core/Convert.h"
#include "modes/ExamPaper.h"
#include "modes/ListModes.h"
#include "platform/Bevel.h"
#include "platform/CaptionLabel.h"
#include "platform/DropDownList.h"
#include "platform/ErrorBox.h"
#include "platform/FirstPaint.h"
#include "platform/Fonts.h"
#include "platform/ImageBox.h"
#include "platform/IntervalTimer.h"
#include "platform/JpegImage.h"
#include "platform/SvgIcon.h"
#include "platform/UrlOpener.h"
#include "platform/WindowPlacement.h"
#include "practice/AnswerKey.h"
#include "practice/GridKeys.h"
#include "practice/Random.h"
#include "practice/SpokenText.h"
#include "progress/AnswerHistoryKeeper.h"
#include "store/BankLists.h"
#include "store/DrvPublic.h"
#include "store/Questions.h"
#include "windows/AboutFrm.h"
#include "windows/BigImgFrm.h"
#include "windows/ClockFace.h"
#include "windows/ExamRunner.h"
#include "windows/ExplanationPanel.h"
#include "windows/ModeMenu.h"
#include "windows/ProgramIcon.h"
#include "windows/QuestionArea.h"
#include "windows/ReadAloud.h"
#include "windows/SaveNotice.h"
#include "windows/SearchPractice.h"
#include "windows/SmartPractice.h"
#include "windows/StatisticsFrm.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

QString TikuCaption = QStringLiteral("【小车类（科目一）：902题（准驾车型：C1、C2、C3、C4、C5）】");
TFrmMain* FrmMain = nullptr;

namespace {

const QString kSequential = QStringLiteral("顺序练习");
const QString kRandom = QStringLiteral("随机练习");
const QString kWrongSequential = QStringLiteral("错题练习-顺序练习");
const QString kWrongRandom = QStringLiteral("错题练习-随机练习");
const QString kMockExam = QStringLiteral("全真模拟");
const QString kMostMissed = QStringLiteral("易错题练习");
const QString kExamMissed = QStringLiteral("考试错题");
const QString kSmart = QStringLiteral("智能练习");

bool isPlainMode(const QString& mode) { return mode == kSequential || mode == kRandom; }

void setTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

// Rounds a / b to the nearest whole number, an exact half to the even one.
int divideRoundHalfEven(int a, int b) {
    int q = a / b;
    int r = a % b;
    if (r < 0) r += b, --q;
    if (2 * r > b || (2 * r == b && (q % 2 != 0))) ++q;
    return q;
}

}  // namespace

TFrmMain::TFrmMain(QWidget* parent) : QWidget(parent), anchors_(this) {
    setObjectName(QStringLiteral("FrmMain"));
    setWindowTitle(QStringLiteral("2013Velomark 2.2"));
    // Rendered at four sizes for the window manager: nothing the first
    // picture of the window needs, so it waits until that is on the screen.
    firstpaint::whenPainted(this, [this] { setWindowIcon(programIcon()); });
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    resize(kDesignWidth, kDesignHeight);
    setFont(fonts::tahoma(11));
    setTextColour(this, palette().color(QPalette::Shadow));
    createControls();
    connectHandlers();
    errorbox::guarded([this] { FormCreate(this); });
}

TFrmMain::~TFrmMain() {
    if (FrmMain == this) FrmMain = nullptr;
}

void TFrmMain::createControls() {
    auto label = [this](const char* name, const QString& caption, QRect r, int anchors, const QFont& font,
                        const QColor& colour) {
        auto* l = new CaptionLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setFont(font);
        setTextColour(l, colour);
        anchors_.place(l, r, anchors);
        l->setCaption(caption);
        return l;
    };
    auto image = [this](const char* name, QRect r, int anchors) {
        auto* i = new ImageBox(this);
        i->setObjectName(QLatin1String(name));
        anchors_.place(i, r, anchors);
        return i;
    };
    auto speedButton = [this](const char* name, const QString& caption, int top, const char* glyph) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(caption);
        b->setFont(fonts::tahoma(12));
        setTextColour(b, QApplication::palette().color(QPalette::WindowText));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIconSize(QSize(30, 30));
        b->setIcon(svgicon::fromFile(QStringLiteral(":/img/%1.svg").arg(QLatin1String(glyph))));
        anchors_.place(b, QRect(0, top, 110, 50), AnchorLeft | AnchorTop);
        return b;
    };
    auto button = [this](const char* name, const QString& caption, QRect r, const QFont& font) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(font);
        b->setAutoDefault(false);
        anchors_.place(b, r, AnchorTop | AnchorRight);
        return b;
    };
    auto checkBox = [this](const char* name, const QString& caption, QRect r) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(QLatin1String(name));
        c->setFont(fonts::tahoma(11));
        anchors_.place(c, r, AnchorTop | AnchorRight);
        return c;
    };
    const QColor shadow = palette().color(QPalette::Shadow);
    const QFont f9 = fonts::tahoma(16, true);
    const int TR = AnchorTop | AnchorRight;

    // Header
    Image1 = image("Image1", QRect(0, 0, 142, 80), AnchorLeft | AnchorTop);
    Image1->setSvgPicture(QStringLiteral(":/img/car.svg"), QSize(128, 80));
    Image1->setCursor(Qt::PointingHandCursor);
    Label2 = label("Label2", QStringLiteral("2013最新Velomark"), QRect(174, 14, 462, 27), AnchorLeft | AnchorTop,
                   fonts::calligraphic(27), fonts::clGreen);
    lblTips = label("lblTips", QStringLiteral("珍惜自己和尊重他人的生命，请认真练车和学习驾驶员理论知识！"),
                    QRect(174, 53, 435, 16), AnchorLeft | AnchorTop, fonts::tahoma(13), fonts::clGreen);
    Bevel1 = new Bevel(Bevel::Edge::Top, this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    anchors_.place(Bevel1, QRect(0, 78, 940, 3), AnchorLeft | AnchorTop | AnchorRight);

    // Status line and mode column
    lblTimeout = label("lblTimeout", QStringLiteral("00:00:00"), QRect(9, 90, 92, 24), AnchorLeft | AnchorTop,
                       fonts::tahoma(20, true), fonts::clGreen);
    lblTiku = label("lblTiku", QStringLiteral("【小车类（科目一）：902题（准驾车型：C1、C2、C3、C4、C5）】"),
                    QRect(138, 90, 359, 13), AnchorLeft | AnchorTop, fonts::tahoma(11), shadow);
    lblTestType = label("lblTestType", QStringLiteral("lblTestType"), QRect(503, 90, 55, 13), AnchorLeft | AnchorTop,
                        fonts::tahoma(11), shadow);
    Bevel3 = new Bevel(Bevel::Edge::Left, this);
    Bevel3->setObjectName(QStringLiteral("Bevel3"));
    anchors_.place(Bevel3, QRect(113, 79, 3, 592), AnchorLeft | AnchorTop | AnchorBottom);
    sbtnSXLX = speedButton("sbtnSXLX", QStringLiteral("顺序练习"), 130, "glyph-sequential");
    sbtnSJLX = speedButton("sbtnSJLX", QStringLiteral("随机练习"), 190, "glyph-random");
    sbtnZJLX = speedButton("sbtnZJLX", QStringLiteral("章节练习"), 254, "glyph-chapter");
    sbtnZXLX = speedButton("sbtnZXLX", QStringLiteral("专项练习"), 310, "glyph-topic");
    sbtnCTLX = speedButton("sbtnCTLX", QStringLiteral("错题练习"), 370, "glyph-wrong");
    sbtnQZMN = speedButton("sbtnQZMN", QStringLiteral("全真模拟"), 430, "glyph-exam");
    sbtnAbout = speedButton("sbtnAbout", QStringLiteral("关于软件"), 490, "glyph-about");

    // Question area
    lblQuestion = label("lblQuestion", QStringLiteral("题目"), QRect(138, 109, 176, 27),
                        AnchorLeft | AnchorTop | AnchorRight, fonts::tahoma(24), fonts::clGreen);
    lblQuestion->setAutoSize(false);
    lblQuestion->setWordWrap(true);
    lblQuestion->setGeometry(138, 109, 176, 27);
    imgTest = image("imgTest", QRect(586, 199, 345, 169), TR);
    imgTest->setCursor(Qt::PointingHandCursor);

    // Answer row
    Label8 = label("Label8", QStringLiteral("您的答案:____"), QRect(119, 393, 76, 13), TR, fonts::tahoma(11), shadow);
    lblUserAnswer = label("lblUserAnswer", QStringLiteral("A"), QRect(176, 383, 13, 23), TR, fonts::tahoma(19, true),
                          fonts::clGreen);
    imgCorrect = image("imgCorrect", QRect(201, 382, 24, 24), TR);
    imgCorrect->setSvgPicture(QStringLiteral(":/img/tick.svg"), QSize(24, 24));
    imgCorrect->setStretch(true);
    imgCorrect->hide();
    imgWrong = image("imgWrong", QRect(201, 382, 24, 24), TR);
    imgWrong->setSvgPicture(QStringLiteral(":/img/cross.svg"), QSize(21, 21));
    imgWrong->setStretch(true);
    imgWrong->hide();
    const QFont f1 = fonts::tahoma(11);
    btnSaveWrong = button("btnSaveWrong", QStringLiteral("设为错题"), QRect(383, 376, 75, 30), f1);
    btnShowCorrectAnswer = button("btnShowCorrectAnswer", QStringLiteral("显示答案"), QRect(465, 376, 75, 30), f1);
    btnPre = button("btnPre", QStringLiteral("上一题"), QRect(547, 376, 75, 30), f1);
    btnNext = button("btnNext", QStringLiteral("下一题"), QRect(628, 376, 75, 30), f1);
    btnA = button("btnA", QStringLiteral("A"), QRect(715, 376, 50, 30), f9);
    btnB = button("btnB", QStringLiteral("B"), QRect(772, 376, 50, 30), f9);
    btnC = button("btnC", QStringLiteral("C"), QRect(826, 376, 50, 30), f9);
    btnD = button("btnD", QStringLiteral("D"), QRect(882, 376, 50, 30), f9);
    btnCorrect = button("btnCorrect", QStringLiteral("对"), QRect(827, 376, 50, 30), f9);
    btnWrong = button("btnWrong", QStringLiteral("错"), QRect(883, 376, 50, 30), f9);
    for (QPushButton* b : {btnA, btnB, btnC, btnD, btnCorrect, btnWrong}) setTextColour(b, fonts::clBlack);
    Bevel2 = new Bevel(Bevel::Edge::Top, this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    anchors_.place(Bevel2, QRect(116, 413, 823, 3), AnchorLeft | AnchorTop | AnchorRight);

    // Options row
    lblCorrectAnswerCaption = label("lblCorrectAnswerCaption", QStringLiteral("正确答案:____"), QRect(119, 426, 76, 13),
                                    TR, f1, shadow);
    lblAnswer = label("lblAnswer", QStringLiteral("A"), QRect(176, 416, 13, 23), TR, fonts::tahoma(19, true),
                      fonts::clGreen);
    lblAutoNext = label("lblAutoNext", QStringLiteral("0"), QRect(362, 421, 10, 19), TR, fonts::tahoma(16, true),
                        fonts::clGreen);
    lblAutoNext->hide();
    cbAutoNext = new QComboBox(this);
    cbAutoNext->setObjectName(QStringLiteral("cbAutoNext"));
    cbAutoNext->setFont(f1);
    cbAutoNext->setEditable(false);
    dropdown::limitOpenEntries(cbAutoNext, 8);
    cbAutoNext->addItem(QStringLiteral("不自动跳转"));
    for (int seconds = 3; seconds <= 25; ++seconds) cbAutoNext->addItem(QStringLiteral("%1秒后自动跳转").arg(seconds));
    cbAutoNext->addItem(QString());
    cbAutoNext->setCurrentIndex(0);
    anchors_.place(cbAutoNext, QRect(385, 421, 116, 21), TR);
    cbAutoSetWrong = checkBox("cbAutoSetWrong", QStringLiteral("答错自动设为错题"), QRect(521, 423, 122, 17));
    setTextColour(cbAutoSetWrong, shadow);
    cbRightAutoNext = checkBox("cbRightAutoNext", QStringLiteral("答对自动转到下一题"), QRect(650, 423, 131, 17));
    cbWrongAutoNext = checkBox("cbWrongAutoNext", QStringLiteral("答错也自动转到下一题"), QRect(793, 423, 136, 17));

    // Grid and timers
    sg = new StringGrid(this);
    sg->setObjectName(QStringLiteral("sg"));
    sg->setFont(fonts::figures(13));
    sg->setCellColor(fonts::clTeal);
    sg->setCellTextColor(fonts::clWhite);
    anchors_.place(sg, QRect(119, 444, 820, 224), AnchorLeft | AnchorTop | AnchorRight | AnchorBottom);
    tmTimeout = new IntervalTimer(this);
    tmTimeout->setObjectName(QStringLiteral("tmTimeout"));
    tmTimeout->setInterval(1000);
    tmAutoNext = new IntervalTimer(this);
    tmAutoNext->setObjectName(QStringLiteral("tmAutoNext"));
    tmAutoNext->setInterval(0);

    ctlxMenu = new QMenu(this);
    ctlxMenu->setObjectName(QStringLiteral("ctlxMenu"));
    QAction* inOrder = ctlxMenu->addAction(QStringLiteral("顺序练习"));
    inOrder->setObjectName(QStringLiteral("actCTLXSequential"));
    QAction* shuffled = ctlxMenu->addAction(QStringLiteral("随机练习"));
    shuffled->setObjectName(QStringLiteral("actCTLXRandom"));
    QAction* smartly = ctlxMenu->addAction(QStringLiteral("智能练习（先练最需要练的题）"));
    smartly->setObjectName(QStringLiteral("actCTLXSmart"));
    connect(inOrder, &QAction::triggered, this, [this] { errorbox::guarded([this] { StartWrongQuestionPractice(false); }); });
    connect(shuffled, &QAction::triggered, this, [this] { errorbox::guarded([this] { StartWrongQuestionPractice(true); }); });
    connect(smartly, &QAction::triggered, this, [this] { errorbox::guarded([this] { StartSmartPractice(); }); });
    zjlxMenu = new QMenu(this);
    zjlxMenu->setObjectName(QStringLiteral("zjlxMenu"));
    zxlxMenu = new QMenu(this);
    zxlxMenu->setObjectName(QStringLiteral("zxlxMenu"));
    clockFace = std::make_unique<ClockFace>(lblTimeout);
    exam = new ExamRunner(sg, lblTiku, clockFace.get(), this);
    exam->practiseMissed = [this](const QStringList& ids) { StartExamMissedPractice(ids); };
    qzmnMenu = new QMenu(this);
    qzmnMenu->setObjectName(QStringLiteral("qzmnMenu"));
    QAction* handIn = qzmnMenu->addAction(QStringLiteral("交卷"));
    handIn->setObjectName(QStringLiteral("actQZMNHandIn"));
    handIn->setVisible(false);  // while an exam runs
    QAction* startExam = qzmnMenu->addAction(QStringLiteral("开始考试（100题，45分钟）"));
    startExam->setObjectName(QStringLiteral("actQZMNStart"));
    QAction* records = qzmnMenu->addAction(QStringLiteral("成绩与统计"));
    records->setObjectName(QStringLiteral("actQZMNRecords"));
    connect(handIn, &QAction::triggered, this, [this] { errorbox::guarded([this] { exam->handIn(); }); });
    connect(startExam, &QAction::triggered, this, [this] { errorbox::guarded([this] { StartMockExam(); }); });
    connect(records, &QAction::triggered, this, [this] { errorbox::guarded([this] { ShowStatistics(); }); });
    connect(exam, &ExamRunner::stateChanged, handIn,
            [this, handIn] { errorbox::guarded([&] { handIn->setVisible(exam->running()); }); });
    history = std::make_unique<progress::AnswerHistoryKeeper>();
    papers = std::make_unique<modes::PaperDrawer>();
    // The statistics window, while open, follows every answer and exam.
    history->noted = [this] {
        if (FrmStatistics) FrmStatistics->RefreshSoon();
    };
    explanation = new ExplanationPanel(lblQuestion, btnSaveWrong, imgTest);
    questionArea = new QuestionArea(lblQuestion, btnSaveWrong);
    saveNotice = new SaveNotice(this, anchors_);
    smart = std::make_unique<SmartPractice>(sg);
    readAloud = new ReadAloud(this, anchors_);

    // Keyboard tab order
    const QList<QWidget*> order = TabOrder();
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

QList<QWidget*> TFrmMain::TabOrder() const {
    return {btnB, btnA, btnC, btnD, btnNext, btnPre, btnShowCorrectAnswer, btnSaveWrong, cbRightAutoNext, sg,
            btnCorrect, btnWrong, cbAutoSetWrong, cbWrongAutoNext, cbAutoNext, readAloud->autoRead()};
}

void TFrmMain::connectHandlers() {
    auto click = [this](QAbstractButton* b, void (TFrmMain::*handler)(QObject*)) {
        connect(b, &QAbstractButton::clicked, this, [this, b, handler] { errorbox::guarded([&] { (this->*handler)(b); }); });
    };
    click(sbtnSXLX, &TFrmMain::sbtnSXLXClick);
    click(sbtnSJLX, &TFrmMain::sbtnSJLXClick);
    click(sbtnZJLX, &TFrmMain::sbtnZJLXClick);
    click(sbtnZXLX, &TFrmMain::sbtnZXLXClick);
    click(sbtnCTLX, &TFrmMain::sbtnCTLXClick);
    click(sbtnQZMN, &TFrmMain::sbtnQZMNClick);
    click(sbtnAbout, &TFrmMain::sbtnAboutClick);
    click(btnA, &TFrmMain::btnAClick);
    click(btnB, &TFrmMain::btnBClick);
    click(btnC, &TFrmMain::btnCClick);
    click(btnD, &TFrmMain::btnDClick);
    click(btnCorrect, &TFrmMain::btnCorrectClick);
    click(btnWrong, &TFrmMain::btnWrongClick);
    click(btnSaveWrong, &TFrmMain::btnSaveWrongClick);
    click(btnShowCorrectAnswer, &TFrmMain::btnShowCorrectAnswerClick);
    click(btnNext, &TFrmMain::btnNextClick);
    click(btnPre, &TFrmMain::btnPreClick);
    connect(Image1, &ImageBox::clicked, this, [this] { errorbox::guarded([this] { lblUrlClick(Image1); }); });
    connect(imgTest, &ImageBox::clicked, this, [this] { errorbox::guarded([this] { imgTestClick(imgTest); }); });
    connect(cbAutoNext, &QComboBox::activated, this, [this] { errorbox::guarded([this] { cbAutoNextChange(cbAutoNext); }); });
    sg->onSelectCell = [this](int col, int row, bool& allow) { sgSelectCell(sg, col, row, allow); };
    connect(sg, &StringGrid::currentCellChanged, this, [this] { errorbox::guarded([this] { UpdateAnswerButtons(); }); });
    connect(exam, &ExamRunner::stateChanged, this, [this] { errorbox::guarded([this] { UpdateAnswerButtons(); }); });
    sg->onDrawCell = [this](GridCanvas& canvas, int col, int row, const QRect& rect, GridDrawState state) {
        sgDrawCell(sg, canvas, col, row, rect, state);
    };
    tmTimeout->onTimer = [this] { tmTimeoutTimer(tmTimeout); };
    tmAutoNext->onTimer = [this] { tmAutoNextTimer(tmAutoNext); };
}

// ---- the window's own events ----------------------------------------------

void TFrmMain::FormCreate(QObject*) { lblTiku->setCaption(TikuCaption); }

void TFrmMain::FormShow(QObject*) {
    RunStart([this] {
        FillQuestionGrid(gridkeys::kQuestionCount);
        lblUserAnswer->setCaption(QString());
        lblCorrectAnswerCaption->hide();
        lblAnswer->hide();
        ClearAnswersAtStart();
        lblTestType->setCaption(kSequential);
        ShowQuestionOrNone(QStringLiteral("1"), QStringLiteral("1"));
    });
}

void TFrmMain::FormResize(QObject*) { ResizeGridColumns(); }

void TFrmMain::FormCloseQuery(QObject*, bool& canClose) {
    canClose = exam->mayLeave();
    if (canClose) exam->abandon();
}

void TFrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    errorbox::guarded([this] { FormShow(this); });
    centreOnFirstShow(this);
    // The keyboard focus goes to the first control in tab order that can take it.
    for (QWidget* w : TabOrder()) {
        if (!w->isHidden() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void TFrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    anchors_.apply(event->size());
    errorbox::guarded([this] { FormResize(this); });
    // The border cannot be dragged: only maximising and restoring change the size.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
        event->size() != QSize(kDesignWidth, kDesignHeight)) {
        QTimer::singleShot(0, this, [this] {
            errorbox::guarded([this] {
                if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) resize(kDesignWidth, kDesignHeight);
            });
        });
    }
}

void TFrmMain::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    errorbox::guarded([&] { FormCloseQuery(this, canClose); });
    if (canClose) QWidget::closeEvent(event);
    else event->ignore();
}

void TFrmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        resize(kDesignWidth, kDesignHeight);
}

void TFrmMain::lblUrlClick(QObject*) { urlopener::open(urlopener::kHomePage); }

// ---- question display ------------------------------------------------------

void TFrmMain::ShowQuestion(const QString& displayNo, const QString& id) {
    // The row is released on every way out, an error included.
    const std::optional<store::QuestionRow> row = store::readQuestion(id);
    if (!row) return;

    lblUserAnswer->setCaption(QString());
    imgCorrect->hide();
    imgWrong->hide();

    SizeQuestionLabel();

    auto text = [&](const QString& column) { return row->text(column); };
    const QString testType = text(QStringLiteral("testType"));
    const QString testCategory = text(QStringLiteral("testCategory"));
    const QString question = text(QStringLiteral("question"));
    const QString optionA = text(QStringLiteral("optionA"));
    const QString optionB = text(QStringLiteral("optionB"));
    const QString optionC = text(QStringLiteral("optionC"));
    const QString optionD = text(QStringLiteral("optionD"));
    const QString answer = text(QStringLiteral("Answer"));
    const QString userAnswer = text(QStringLiteral("userAnswer"));
    const QString frequency = text(QStringLiteral("frequency"));

    QString composed = displayNo + QStringLiteral(".(频率") + frequency + QStringLiteral(")") + question + QLatin1Char('\r');
    const bool choice = testType == QLatin1String("1");
    if (choice) {
        composed += QStringLiteral("A. ") + optionA + QLatin1Char('\r') + QStringLiteral("B. ") + optionB +
                    QLatin1Char('\r') + QStringLiteral("C. ") + optionC + QLatin1Char('\r') + QStringLiteral("D. ") +
                    optionD;
    }
    for (QPushButton* b : {btnA, btnB, btnC, btnD}) b->setVisible(choice);
    btnCorrect->setVisible(!choice);
    btnWrong->setVisible(!choice);

    answerUsable_ = practice::answerMatchesAButton(choice, answer);
    lblQuestion->setCaption(answerUsable_ ? composed : practice::withDamagedAnswerNote(composed));
    lblAnswer->setCaption(answer);
    lblUserAnswer->setCaption(userAnswer);
    shownId_ = id;
    pendingPicture_.clear();
    emit questionShown(displayNo, id);
    readAloud->questionShown(practice::SpokenQuestion{displayNo, question, choice, {optionA, optionB, optionC, optionD},
                                                      testCategory != QLatin1String("1")});
    explanation->setQuestion(
        ExplanationPanel::textOf(row->optionalText(QStringLiteral("explain")), row->optionalText(QStringLiteral("source"))));

    if (!gridkeys::isBlank(userAnswer)) {
        const bool right = userAnswer == answer;
        imgCorrect->setVisible(right);
        imgWrong->setVisible(!right);
    }

    // The last question's picture goes before the next one is decoded, so
    // that the new picture takes the memory the old one held.
    imgTest->clearPicture();
    if (testCategory == QLatin1String("1")) return;
    // A picture that cannot be shown does not keep its question from the
    // learner: the question stands without it, and the learner is told.
    try {
        const QByteArray* bytes = row->picture();
        if (!bytes) return;
        imgTest->setPicture(decodeJpeg(*bytes));
        imgTest->setStretch(true);
    } catch (const AppError& e) {
        WarnPictureLater(displayNo, e.message());
    }
}

// ---- the grid --------------------------------------------------------------

void TFrmMain::FillQuestionGrid(int count) {
    sg->setRowCount(gridkeys::rowsFor(count));
    int i = 1;
    for (int r = 0; r < sg->rowCount(); ++r)
        for (int c = 0; c < sg->colCount(); ++c, ++i)
            if (i <= count) sg->setCell(c, r, QString::number(i));
}

void TFrmMain::SelectQuestionCell(const QString& displayNo) {
    const int n = strToInt(displayNo);
    sg->setCol(gridkeys::columnOf(n));
    sg->setRow(gridkeys::rowOf(n));
}

void TFrmMain::ResizeGridColumns() {
    const int width = divideRoundHalfEven(sg->width() - 60, sg->colCount());
    for (int i = 0; i < sg->colCount(); ++i) sg->setColWidth(i, width);
}

void TFrmMain::sgSelectCell(QObject*, int col, int row, bool&) {
    const QString text = gridkeys::removeMarks(sg->cell(col, row));
    gridkeys::Key key;
    if (isPlainMode(lblTestType->caption())) key = gridkeys::plainReading(text);
    else if (text.contains(QLatin1Char(','))) key = gridkeys::listReading(text);
    if (!key.id.isEmpty()) ShowQuestionOrNone(key.displayNo, key.id);
}

void TFrmMain::sgDrawCell(QObject*, GridCanvas& canvas, int col, int row, const QRect& rect, GridDrawState) {
    const QString text = sg->cell(col, row);
    QColor textColour;
    if (text.contains(gridkeys::kRight)) textColour = fonts::clWhite;
    else if (text.contains(gridkeys::kWrong)) textColour = fonts::clRed;
    else return;
    canvas.brushColor = fonts::clGreen;
    canvas.fillRect(rect);
    canvas.fontColor = textColour;
    canvas.textOut(rect.left(), rect.top() + 4, text);
}

// ---- answers and the wrong-question book -----------------------------------

void TFrmMain::TellNotStored(const QString& what, const UpdateError& error) {
    errorbox::show(errorbox::Icon::Warning, what + QLatin1Char('\r') + error.message);
}

void TFrmMain::AnswerQuestion(const QString& answer) {
    const int col = sg->col();
    const int row = sg->row();
    QString text = sg->cell(col, row);
    if (text.isEmpty()) return;
    text = gridkeys::removeMarks(text);
    const gridkeys::Key key = text.contains(QLatin1Char(',')) ? gridkeys::listReading(text) : gridkeys::plainReading(text);
    // An answer is judged against the question on the screen, so it is taken
    // only for the question of the selected cell.
    if (!practiceRunning_ || shownId_.isEmpty() || key.id != shownId_ || !answerUsable_) return;
    if (!exam->takesAnswer()) return;  // an exam's answers are final, and its review takes none

    QStringList notStored;
    UpdateError error;
    if (!store::storeAnswer(key.id, answer, &error))
        notStored << QStringLiteral("这次的答案没有存入题库。") + QLatin1Char('\r') + error.message;
    lblUserAnswer->setCaption(answer);

    const bool right = answer == lblAnswer->caption();
    const QString mode = lblTestType->caption();
    const QString historyNote = history->note(key.id, answer, right, mode);
    smart->answerGiven(key, right);
    const QString& mark = right ? gridkeys::kRight : gridkeys::kWrong;
    sg->setCell(col, row, isPlainMode(mode) ? key.displayNo + mark : gridkeys::hiddenListForm(key.displayNo, mark, key.id));
    imgCorrect->setVisible(right);
    imgWrong->setVisible(!right);
    bool moveOn = false;
    if (right) {
        if ((mode == kWrongSequential || mode == kWrongRandom) && !ClearEasyWrong(key.id, &error))
            notStored << QStringLiteral("本题没有移出错题本。") + QLatin1Char('\r') + error.message;
        moveOn = cbRightAutoNext->isChecked();
    } else {
        if (cbAutoSetWrong->isChecked() && !SetEasyWrong(key.id, &error))
            notStored << QStringLiteral("本题没有加入错题本。") + QLatin1Char('\r') + error.message;
        moveOn = cbWrongAutoNext->isChecked();
    }
    QStringList told{saveNotice->afterAnswer(notStored), historyNote};
    told.removeAll(QString());
    if (!told.isEmpty()) errorbox::show(errorbox::Icon::Warning, told.join(QLatin1Char('\r')));
    const bool examEnded = exam->answerGiven();
    UpdateAnswerButtons();
    if (moveOn && !examEnded) GotoNextQuestion();
}

void TFrmMain::btnAClick(QObject*) { AnswerQuestion(QStringLiteral("A")); }
void TFrmMain::btnBClick(QObject*) { AnswerQuestion(QStringLiteral("B")); }
void TFrmMain::btnCClick(QObject*) { AnswerQuestion(QStringLiteral("C")); }
void TFrmMain::btnDClick(QObject*) { AnswerQuestion(QStringLiteral("D")); }
void TFrmMain::btnCorrectClick(QObject*) { AnswerQuestion(QStringLiteral("对")); }
void TFrmMain::btnWrongClick(QObject*) { AnswerQuestion(QStringLiteral("错")); }

void TFrmMain::btnSaveWrongClick(QObject*) {
    const QString text = gridkeys::removeMarks(sg->cell(sg->col(), sg->row()));
    const QString id = text.contains(QLatin1Char(',')) ? gridkeys::listReading(text).id : text;
    if (gridkeys::isBlank(id)) return;  // the blank cell after the last question holds no question
    UpdateError error;
    if (!SetEasyWrong(id, &error)) TellNotStored(QStringLiteral("本题没有加入错题本。"), error);
}

void TFrmMain::btnShowCorrectAnswerClick(QObject*) {
    if (exam->running()) return;  // no peeking during an exam
    const bool show = btnShowCorrectAnswer->text() == QStringLiteral("显示答案");
    btnShowCorrectAnswer->setText(show ? QStringLiteral("隐藏答案") : QStringLiteral("显示答案"));
    lblCorrectAnswerCaption->setVisible(show);
    lblAnswer->setVisible(show);
    explanation->setAnswerShown(show);
}

// ---- navigation and practice modes -----------------------------------------

void TFrmMain::RestartCountdown() {
    if (cbAutoNext->currentIndex() != 0) lblAutoNext->setCaption(QString::number(cbAutoNext->currentIndex() + 2));
}

std::optional<QString> TFrmMain::CellForMove() {
    lblUserAnswer->setCaption(QString());
    imgCorrect->hide();
    imgWrong->hide();
    const QString text = sg->cell(sg->col(), sg->row());
    if (gridkeys::isBlank(text)) {
        SelectQuestionCell(QStringLiteral("1"));
        return std::nullopt;
    }
    return gridkeys::removeMarks(text);
}

void TFrmMain::GotoNextQuestion() {
    RunMove([this] {
        const std::optional<QString> text = CellForMove();
        if (!text) return;
        const QString mode = lblTestType->caption();
        int n = 0;
        if (mode == kSequential) {
            n = strToInt(*text) + 1;
            ShowQuestion(QString::number(n), QString::number(n));
        } else if (mode == kRandom) {
            n = practice::randomFrom1To(gridkeys::kQuestionCount);
            ShowQuestion(QString::number(n), QString::number(n));
        } else {
            const gridkeys::Key key = gridkeys::listReading(*text);
            n = strToInt(key.displayNo) + 1;
            ShowQuestion(key.displayNo, key.id);
        }
        SelectQuestionCell(QString::number(n));
        RestartCountdown();
    });
}

void TFrmMain::btnNextClick(QObject*) { GotoNextQuestion(); }

void TFrmMain::btnPreClick(QObject*) {
    RunMove([this] {
        const std::optional<QString> text = CellForMove();
        if (!text) return;
        const QString mode = lblTestType->caption();
        int n = 0;
        if (mode == kSequential) {
            n = std::max(1, strToInt(*text) - 1);
            ShowQuestion(*text, *text);
        } else if (mode == kRandom) {
            n = practice::randomFrom1To(gridkeys::kQuestionCount);
            ShowQuestion(*text, *text);
        } else {
            const gridkeys::Key key = gridkeys::listReading(*text);
            n = std::max(1, strToInt(key.displayNo) - 1);
            ShowQuestion(key.displayNo, key.id);
        }
        SelectQuestionCell(QString::number(n));
        RestartCountdown();
    });
}

void TFrmMain::LeaveMode() {
    exam->abandon();
    smart->stop();
    lblTestType->setToolTip(QString());
}

void TFrmMain::StartPlainPractice(const QString& mode) {
    LeaveMode();
    lblTestType->setCaption(mode);
    FillQuestionGrid(gridkeys::kQuestionCount);
    ClearAnswersAtStart();
}

void TFrmMain::sbtnSXLXClick(QObject*) {
    if (!exam->mayLeave()) return;
    RunStart([this] {
        StartPlainPractice(kSequential);
        ShowQuestionOrNone(QStringLiteral("1"), QStringLiteral("1"));
        SelectQuestionCell(QStringLiteral("1"));
    });
}

void TFrmMain::sbtnSJLXClick(QObject*) {
    if (!exam->mayLeave()) return;
    RunStart([this] {
        StartPlainPractice(kRandom);
        const QString n = QString::number(practice::randomFrom1To(gridkeys::kQuestionCount));
        ShowQuestionOrNone(n, n);
        SelectQuestionCell(n);
    });
}

bool TFrmMain::StartListPractice(const QString& mode, const QStringList& ids, const QString& toolTip) {
    if (!exam->mayLeave()) return false;
    RunStart([&] {
        LeaveMode();
        lblTestType->setCaption(mode);
        lblTestType->setToolTip(toolTip);
        FillListGrid(ids);
        ClearAnswersAtStart();
        ShowQuestionOrNone(QStringLiteral("1"), ids.first());
        SelectQuestionCell(QStringLiteral("1"));
    });
    return true;
}

void TFrmMain::StartWrongQuestionPractice(bool randomOrder) {
    store::BookIds book = store::wrongQuestionIds();
    QStringList& ids = book.ids;
    if (!book.refused.isEmpty())
        errorbox::show(errorbox::Icon::Warning, QStringLiteral("错题本中有%1道题的编号不是整数，练习时略过了这些题：")
                                                        .arg(book.refused.size()) +
                                                    QLatin1Char('\r') + book.refused.join(QStringLiteral("、")));
    if (ids.isEmpty()) {
        errorbox::show(errorbox::Icon::Information, QStringLiteral("错题本中还没有题目。"));
        return;
    }
    if (randomOrder) std::shuffle(ids.begin(), ids.end(), practice::randomGenerator());
    StartListPractice(randomOrder ? kWrongRandom : kWrongSequential, ids);
}

void TFrmMain::StartSmartPractice() {
    const SmartPractice::Opening opening = smart->open();
    if (!opening.note.isEmpty()) errorbox::show(errorbox::Icon::Warning, opening.note);
    if (opening.ids.isEmpty()) {
        errorbox::show(errorbox::Icon::Information, QStringLiteral("现在没有需要练的题：每道题答对的把握都已经很大。"
                                                                   "过几天再来练，或者做一次全真模拟。"));
        return;
    }
    if (StartListPractice(kSmart, opening.ids,
                          QStringLiteral("先练最需要练的题：没做过的、快要忘记的和答错过的，按各章在考试中的题量挑选；"
                                         "每答一题，后面补上一题。")))
        smart->begin();
}

void TFrmMain::sbtnCTLXClick(QObject*) {
    ctlxMenu->popup(sbtnCTLX->mapToGlobal(QPoint(sbtnCTLX->width(), 0)));
}

void TFrmMain::sbtnZJLXClick(QObject*) {
    const modes::ChoiceList chapters = modes::chapterChoices();
    if (!chapters.problem.isEmpty()) {
        errorbox::show(errorbox::Icon::Information, chapters.problem);
        return;
    }
    popupChoiceMenu(zjlxMenu, sbtnZJLX, chapters.choices, QStringLiteral("actZJLX"),
                    [this](const QString& key) { StartChapterPractice(key.toInt()); });
}

void TFrmMain::StartChapterPractice(int chapter) {
    const QStringList ids = modes::chapterIds(chapter);
    if (ids.isEmpty()) {
        errorbox::show(errorbox::Icon::Information, modes::chapterName(chapter) + QStringLiteral(" 没有题目。"));
        return;
    }
    StartListPractice(modes::chapterCaption(chapter), ids, modes::chapterName(chapter));
}

void TFrmMain::sbtnZXLXClick(QObject*) {
    const modes::ChoiceList topics = modes::topicChoices();
    if (!topics.problem.isEmpty()) {
        errorbox::show(errorbox::Icon::Information, topics.problem);
        return;
    }
    popupChoiceMenu(
        zxlxMenu, sbtnZXLX, topics.choices, QStringLiteral("actZXLX"), [this](const QString& key) { StartTopicPractice(key); },
        [this](QMenu* menu) { addSearchEntry(menu, [this] { StartSearchPractice(); }); });
}

void TFrmMain::StartTopicPractice(const QString& topic) {
    const QStringList ids = modes::topicIds(topic);
    if (ids.isEmpty()) {
        errorbox::show(errorbox::Icon::Information, QStringLiteral("专项“%1”没有题目。").arg(topic));
        return;
    }
    StartListPractice(modes::topicCaption(topic), ids, QStringLiteral("专项练习：") + topic);
}

void TFrmMain::StartSearchPractice() {
    const std::optional<SearchList> list = askForSearch(lblTestType->font(), ReadAloud::kButtonLeft - 6 - lblTestType->x());
    if (list) StartListPractice(list->caption, list->ids, list->toolTip);
}

void TFrmMain::sbtnQZMNClick(QObject*) { popupBeside(qzmnMenu, sbtnQZMN); }

void TFrmMain::StartMockExam() {
    const modes::Paper paper = papers->draw(practice::randomGenerator());
    if (!paper.problem.isEmpty()) {
        errorbox::show(errorbox::Icon::Information, paper.problem);
        return;
    }
    if (!StartListPractice(kMockExam, paper.ids)) return;
    // The correct answer stays hidden while the exam runs.
    if (btnShowCorrectAnswer->text() != QStringLiteral("显示答案")) btnShowCorrectAnswerClick(btnShowCorrectAnswer);
    exam->begin(static_cast<int>(paper.ids.size()));
}

void TFrmMain::StartExamMissedPractice(const QStringList& ids) {
    StartListPractice(kExamMissed, ids, QStringLiteral("刚才的全真模拟考试中答错和没有作答的题（%1题）").arg(ids.size()));
}

void TFrmMain::ShowStatistics() {
    if (!FrmStatistics) {
        FrmStatistics = new TFrmStatistics(this);
        FrmStatistics->startMissedPractice = [this](const QStringList& ids) {
            StartMostMissedPractice(ids);
            bringToFront(this);
        };
        connect(exam, &ExamRunner::recordKept, FrmStatistics, &TFrmStatistics::RefreshSoon);
    }
    FrmStatistics->Refresh();
    bringToFront(FrmStatistics);
}

void TFrmMain::StartMostMissedPractice(const QStringList& ids) {
    if (ids.isEmpty()) return;
    StartListPractice(kMostMissed, ids);
}

// ---- the two small windows -------------------------------------------------

void TFrmMain::sbtnAboutClick(QObject*) {
    if (FrmAbout) FrmAbout->exec();
}

void TFrmMain::imgTestClick(QObject*) {
    if (!imgTest->hasPicture() || !FrmBigImg) return;
    FrmBigImg->ShowPicture(imgTest->picture());
}

// ---- countdown and clock ---------------------------------------------------

void TFrmMain::cbAutoNextChange(QObject*) {
    const int index = cbAutoNext->currentIndex();
    if (index != 0) {
        lblAutoNext->setCaption(QString::number(index + 2));
        lblAutoNext->show();
        tmAutoNext->setInterval(1000);
    } else {
        tmAutoNext->setInterval(0);
        lblAutoNext->hide();
    }
}

void TFrmMain::tmAutoNextTimer(QObject*) {
    // The count holds while a message box is open, so a move behind the box
    // never adds to the move that follows it; and while no practice runs.
    if (errorbox::isOpen() || !practiceRunning_) return;
    const int value = strToInt(lblAutoNext->caption()) - 1;
    lblAutoNext->setCaption(QString::number(value));
    if (value == -1) {
        GotoNextQuestion();
        lblAutoNext->setCaption(QString::number(cbAutoNext->currentIndex() + 2));
    }
}

void TFrmMain::tmTimeoutTimer(QObject*) { clockFace->tick(); }
