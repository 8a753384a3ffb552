// The board's zoom: the steps a board is offered on a screen and the one a load keeps, the
// setting's text, and on the window the zoomed board pixel for pixel, the cell under a zoomed
// click, the frames over the board and the steps by their keys, remembered across runs.
#include <QAccessible>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "forms/boardaccess.h"
#include "forms/hintframe.h"
#include "forms/keyviews.h"
#include "forms/zoomsetting.h"
#include "platform/zoomsteps.h"
#include "tests/forms/playfixture.h"
#include "tests/imaging/repeated.h"

using namespace kova;
using namespace kova::test;

Q_DECLARE_METATYPE(kova::TZoom)

namespace {

constexpr int kParts = 3;
constexpr int kStep = 16;
// What a desktop's window frame and the menu bar take beside the board.
constexpr QSize kFrameExtra(8, 54);

constexpr TZoom Times(int times) { return {.times = times, .parts = 1}; }
constexpr TZoom Part(int parts) { return {.times = 1, .parts = parts}; }

QString Names(const std::vector<TZoom>& steps) {
  QStringList names;
  for (const TZoom& step : steps) names << QString::fromStdString(ZoomText(step));
  return names.join(u' ');
}

QRect Zoomed(const QRect& rect, int zoom) { return {rect.topLeft() * zoom, rect.size() * zoom}; }

}  // namespace

class ZoomTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() { game_.reset(); }

  // The screen's size in device pixels and its pixel ratio give the area in the window's pixels.
  void stepsOffered_data() {
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("step");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("steps");
    QTest::newRow("4x40 on full HD") << 4 << 40 << QSize(1920, 1080) << 1.0 << "1 2 3 4 5 6";
    QTest::newRow("4x40 on 4K at 2x") << 4 << 40 << QSize(3840, 2160) << 2.0 << "1 2 3 4 5 6";
    QTest::newRow("4x40 on 4K at 1.5x") << 4 << 40 << QSize(3840, 2160) << 1.5 << "1 2 3 4 5 6 7 8";
    QTest::newRow("4x40 on 4K") << 4 << 40 << QSize(3840, 2160) << 1.0
                                << "1 2 3 4 5 6 7 8 9 10 11 12 13";
    QTest::newRow("height decides, frame counted")
        << 4 << 40 << QSize(1920, 694) << 1.0 << "1 2 3 4";
    QTest::newRow("one pixel short of 4x") << 4 << 40 << QSize(1920, 693) << 1.0 << "1 2 3";
    QTest::newRow("10x100 on 4K") << 10 << 100 << QSize(3840, 2160) << 1.0 << "1 2";
    QTest::newRow("10x100 fits full HD at 1x") << 10 << 100 << QSize(1920, 1080) << 1.0 << "1";
    QTest::newRow("10x100 on 1280x800: half") << 10 << 100 << QSize(1280, 800) << 1.0 << "1/2 1";
    QTest::newRow("10x100 on 640x480: a third")
        << 10 << 100 << QSize(640, 480) << 1.0 << "1/3 1/2 1";
    QTest::newRow("10x100 on 800x600 at 2x: none fits, down to a quarter")
        << 10 << 100 << QSize(800, 600) << 2.0 << "1/4 1/3 1/2 1";
  }

  void stepsOffered() {
    QFETCH(int, parts);
    QFETCH(int, step);
    QFETCH(QSize, screen);
    QFETCH(qreal, ratio);
    QFETCH(QString, steps);
    const TZoomRoom room{.board_side = parts * step,
                         .frame_extra = kFrameExtra,
                         .area = (QSizeF(screen) / ratio).toSize()};
    QCOMPARE(Names(room.Offered()), steps);
  }

  void stepKeptByALoad_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<TZoom>("wanted");
    QTest::addColumn<TZoom>("kept");
    QTest::newRow("fits: kept") << 160 << QSize(1920, 1080) << Times(3) << Times(3);
    QTest::newRow("too large: the largest that fits")
        << 400 << QSize(1920, 1080) << Times(3) << Times(2);
    QTest::newRow("1x on a board past the screen stays 1x")
        << 1000 << QSize(800, 600) << TZoom{} << TZoom{};
    QTest::newRow("3x on a board past the screen: 1x")
        << 1000 << QSize(800, 600) << Times(3) << TZoom{};
    QTest::newRow("half where it fits") << 1000 << QSize(800, 600) << Part(2) << Part(2);
    QTest::newRow("half too large: a third") << 1000 << QSize(640, 480) << Part(2) << Part(3);
    QTest::newRow("a quarter where a third fits: a third")
        << 1000 << QSize(640, 480) << Part(4) << Part(3);
    QTest::newRow("half on a board that fits: 1x")
        << 160 << QSize(1920, 1080) << Part(2) << TZoom{};
  }

  void stepKeptByALoad() {
    QFETCH(int, side);
    QFETCH(QSize, area);
    QFETCH(TZoom, wanted);
    QFETCH(TZoom, kept);
    const TZoomRoom room{.board_side = side, .frame_extra = kFrameExtra, .area = area};
    QCOMPARE(room.Kept(wanted), kept);
  }

  // The setting's text and the step's name as the player reads it.
  void settingText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");  // empty: refused
    QTest::addColumn<QString>("name");
    QTest::newRow("whole") << "3"
                           << "3" << QString::fromUtf8("3倍");
    QTest::newRow("half") << "1/2"
                          << "1/2" << QString::fromUtf8("2分の1倍");
    QTest::newRow("quarter") << "1/4"
                             << "1/4" << QString::fromUtf8("4分の1倍");
    QTest::newRow("one") << "1"
                         << "1" << QString::fromUtf8("1倍");
    QTest::newRow("zero") << "0"
                          << ""
                          << "";
    QTest::newRow("negative") << "-2"
                              << ""
                              << "";
    QTest::newRow("a fifth") << "1/5"
                             << ""
                             << "";
    QTest::newRow("past the steps") << "65"
                                    << ""
                                    << "";
    QTest::newRow("suffix") << "2x"
                            << ""
                            << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("two halves") << "2/2"
                                << ""
                                << "";
  }

  void settingText() {
    QFETCH(QString, text);
    QFETCH(QString, read);
    QFETCH(QString, name);
    const std::optional<TZoom> zoom = ParseZoom(text.toStdString());
    QCOMPARE(zoom ? QString::fromStdString(ZoomText(*zoom)) : QString(), read);
    QCOMPARE(zoom ? QString::fromStdString(ZoomName(*zoom)) : QString(), name);
  }

  // Each pixel of the board a whole block, the board's edges included, as the window draws it.
  void zoomedBoardRepeatsEachPixel() {
    Start();
    // On a screen of a whole pixel ratio, each board pixel is already a block of its side.
    const QImage one = Drawn(1);
    QCOMPARE(one, Repeated(BoardPixels(window()), qRound(qApp->devicePixelRatio())));
    for (const int zoom : {2, 3}) {
      ZoomIn();
      QCOMPARE(window().Zoom(), Times(zoom));
      QCOMPARE(window().Client()->size(), QSize(kParts * kStep, kParts * kStep) * zoom);
      QCOMPARE(Drawn(zoom), Repeated(one, zoom));
    }
    CtrlKey(Qt::Key_0);
    QCOMPARE(window().Zoom(), TZoom{});
    QCOMPARE(Drawn(1), one);
  }

  // The first and last zoomed pixel of each corner cell turn that cell, and only it.
  void clickAtZoomedCornerCellsPicksThem() {
    Start();
    ZoomIn();
    ZoomIn();
    const int last = kParts * kParts;
    for (const int cell : {1, kParts, last - kParts + 1, last}) {
      const QRect shown = Zoomed(CellRect(cell), 3);
      for (const QPoint at : {shown.topLeft(), shown.bottomRight()}) {
        TBoard expected = Board;
        expected.TurnCell(static_cast<std::int16_t>(cell));
        TPointer(window()).Click(Qt::RightButton, at);
        QVERIFY2(Board.part_dir == expected.part_dir,
                 qPrintable(QStringLiteral("cell %1").arg(cell)));
      }
    }
  }

  // The cursor frame, the hint's frame, the marker and floating tile of a drag, the peek and the
  // accessible cells all lie on their cells' zoomed squares.
  void framesOverTheBoardFollowTheZoom() {
    Start();
    ZoomIn();
    ZoomIn();
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    QCOMPARE(window().KeyCursor->geometry(), Zoomed(CellRect(Board.cur_cell), 3));
    Key(Qt::Key_H);
    QVERIFY(window().HintFrame->isVisible());
    const std::int16_t home = Board.part_no[Board.cur_cell];
    QCOMPARE(window().HintFrame->geometry(), Zoomed(CellRect(home), 3));

    TPointer pointer(window());
    pointer.Press(Qt::LeftButton, Zoomed(CellRect(1), 3).center());
    pointer.Move(Zoomed(CellRect(5), 3).bottomRight());
    QCOMPARE(window().Panel1->geometry(), Zoomed(CellRect(1), 3));
    QCOMPARE(window().Panel2->geometry(), Zoomed(CellRect(5), 3));
    QCOMPARE(window().Image3->size(), window().Panel2->InsideRect().size());
    pointer.Release(Qt::LeftButton, Zoomed(CellRect(5), 3).bottomRight());
    QCOMPARE(Board.drag_on, false);

    QTest::keyPress(window().windowHandle(), Qt::Key_P);
    QCOMPARE(window().PeekView->geometry(), QRect(0, 0, kParts * kStep * 3, kParts * kStep * 3));
    QTest::keyRelease(window().windowHandle(), Qt::Key_P);

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window().Image1);
    QVERIFY(table != nullptr);
    QAccessibleInterface* cell = table->child(4);
    QVERIFY(cell != nullptr);
    const QRect shown = Zoomed(CellRect(5), 3);
    QCOMPARE(cell->rect(), QRect(window().Image1->mapToGlobal(shown.topLeft()), shown.size()));
  }

  // In up to the largest step the screen takes, out down to 1×, and the step kept in the game's
  // own settings file for the next run, which opens the board at it.
  void keysStepWithinTheScreenAndTheStepIsRemembered() {
    Start();
    const std::vector<TZoom> steps = window().ZoomSteps();
    QVERIFY(steps.size() > 2);
    for (std::size_t k = 1; k < steps.size() + 1; ++k) ZoomIn();
    QCOMPARE(window().Zoom(), steps.back());
    const QRect area = window().screen()->availableGeometry();
    QVERIFY(window().frameGeometry().height() <= area.height());
    CtrlKey(Qt::Key_Minus);
    QCOMPARE(window().Zoom(), steps[steps.size() - 2]);
    CtrlKey(Qt::Key_Minus, Qt::KeypadModifier);
    QCOMPARE(window().Zoom(), steps[steps.size() - 3]);
    QCOMPARE(ReadZoomSetting(), steps[steps.size() - 3]);
    for (std::size_t k = 0; k < steps.size(); ++k) CtrlKey(Qt::Key_Minus);
    QCOMPARE(window().Zoom(), TZoom{});

    Start("[View]\nZoom=2\n");
    QCOMPARE(window().Zoom(), Times(2));
    QCOMPARE(window().Client()->size(), QSize(kParts * kStep, kParts * kStep) * 2);
  }

  // A load keeps the step chosen where the new board fits it, and the largest that fits where it
  // does not, the choice staying for the next board that fits it.
  void loadKeepsTheStepThatFits() {
    Start("[View]\nZoom=3\n");
    QCOMPARE(window().Zoom(), Times(3));
    const int area_height = window().screen()->availableGeometry().height();
    // Four parts of a tenth of the screen: 2× takes four fifths of it, 3× more than it has.
    constexpr int kLargeParts = 4;
    window().LoadPuzzle(
        WriteSet(dir_, "large", ScrambledPuzzle(kLargeParts, area_height / (kLargeParts * 5 / 2))));
    QVERIFY(reports.empty());
    QVERIFY(window().Zoom() < Times(3));
    QCOMPARE(window().Zoom(), window().ZoomSteps().back());
    window().LoadPuzzle(WriteSet(dir_, "small", ScrambledPuzzle(kParts, kStep)));
    QCOMPARE(window().Zoom(), Times(3));
  }

  // While a part is carried, or the menu has the keyboard, the zoom keys do nothing.
  void noZoomWhileCarryingOrInTheMenu() {
    Start();
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    QVERIFY(Board.drag_on);
    ZoomIn();
    QCOMPARE(window().Zoom(), TZoom{});
    Key(Qt::Key_Escape);

    QTest::keyClick(window().windowHandle(), Qt::Key_M, Qt::AltModifier);
    Key(Qt::Key_Escape);
    QVERIFY(window().menuBar()->activeAction() != nullptr);
    ZoomIn();
    QCOMPARE(window().Zoom(), TZoom{});
    Key(Qt::Key_Escape);
    QTRY_VERIFY(window().menuBar()->activeAction() == nullptr);
    ZoomIn();
    QCOMPARE(window().Zoom(), Times(2));
  }

 private:
  void Start(const QByteArray& own_settings = {}) {
    game_.reset();
    game_.emplace(own_settings);
    QVERIFY(game_->Shown());
    puzzle_ = ScrambledPuzzle(kParts, kStep);
    window().LoadPuzzle(WriteSet(dir_, "play", puzzle_));
    QVERIFY(reports.empty());
  }

  void Key(Qt::Key key) { QTest::keyClick(window().windowHandle(), key); }
  void CtrlKey(Qt::Key key, Qt::KeyboardModifiers more = {}) {
    QTest::keyClick(window().windowHandle(), key, Qt::ControlModifier | more);
  }
  void ZoomIn() { CtrlKey(Qt::Key_Equal); }

  // The board's square as the window shows it at this zoom, in device pixels.
  QImage Drawn(int zoom) {
    const int side = kParts * kStep * zoom;
    QImage drawn = window()
                       .Client()
                       ->grab(QRect(0, 0, side, side))
                       .toImage()
                       .convertToFormat(QImage::Format_RGB32);
    drawn.setDevicePixelRatio(1);
    return drawn;
  }

  TfrmKOVAM& window() { return game_->Window(); }

  QTemporaryDir dir_;
  std::optional<TGame> game_;
  TMadePuzzle puzzle_;
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
