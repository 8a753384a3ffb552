// The open command: the dialog, a whole load, its failures, and what a failure leaves in play.
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <functional>

#include "forms/settings.h"
#include "tests/forms/playfixture.h"
#include "tests/imaging/bmpfiles.h"

using namespace kova;
using namespace kova::test;

namespace {

// A set to load that fails, and the message the player is to see.
struct TFailingSet {
  // The path handed to LoadPuzzle; it names the .kod file even in the rows where the picture
  // beside it is what fails.
  std::filesystem::path data_file;
  QString message;
};
using TMakeFailingSet = std::function<TFailingSet(const QTemporaryDir&)>;

// Truncates first, so no tail of a longer old file stays behind the new bytes. The QFile closes on
// return, which flushes the bytes before a load reads them. A failed QVERIFY here leaves this
// helper only, not the test that called it.
void Overwrite(const std::filesystem::path& path, const QByteArray& bytes) {
  QFile file(QString::fromStdString(path.string()));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// Works on a copy, since replace_extension changes the path it is called on: other.kod with ".kog"
// gives other.kog in the same folder.
std::filesystem::path WithExt(const std::filesystem::path& data_file, const char* ext) {
  return std::filesystem::path(data_file).replace_extension(ext);
}

// parent_path drops the last slash, but KoDir and EventFolder carry one after a load, so it is put
// back for the comparisons.
QString FolderOf(const std::filesystem::path& data_file) {
  return QString::fromStdString(data_file.parent_path().string()) + QLatin1Char('/');
}

// Everything of the game in progress a failed load must leave as it was.
struct TInPlay {
  TBoard board;
  TEventNames names;
  // Kept beside the pixels, so that a picture moved to another buffer counts as a change even if
  // it looks the same.
  const TBitmap* whole_bmp;
  QImage whole_pixels;
  QImage surface;
  bool board_shown;
  QSize client;
  QRect marker;
  QRect tile;
  std::filesystem::path event_folder;
  bool finish_sound_ready;

  // Gathers the globals and the window's state in the order the fields are declared. A new field
  // has to be added in the struct, here and in operator==, or a change to it goes unnoticed.
  // Before a first load whole_bmp is null, and an empty image stands in for its pixels.
  static TInPlay Of(TfrmKOVAM& window) {
    return {Board,
            EventNames,
            PictureBuffers.whole_bmp(),
            PictureBuffers.whole_bmp() ? PictureBuffers.whole_bmp()->Image() : QImage(),
            window.Image1->Canvas().Made(),
            window.Image1->isVisible(),
            QSize(window.ClientWidth(), window.ClientHeight()),
            window.Panel1->geometry(),
            window.Panel2->geometry(),
            EventFolder,
            kova::end_wav_ready};
  }

  bool operator==(const TInPlay& other) const {
    return SameBoard(board, other.board) && names.start_wav == other.names.start_wav &&
           names.start_txt == other.names.start_txt && names.end_wav == other.names.end_wav &&
           names.end_txt == other.names.end_txt && whole_bmp == other.whole_bmp &&
           whole_pixels == other.whole_pixels && surface == other.surface &&
           board_shown == other.board_shown && client == other.client && marker == other.marker &&
           tile == other.tile && event_folder == other.event_folder &&
           finish_sound_ready == other.finish_sound_ready;
  }
};

// A 3 x 3 set with a start text, so a load that wrongly went on would show it.
std::filesystem::path WriteOther(const QTemporaryDir& dir) {
  const std::filesystem::path text = WriteText(dir, "start.txt", "start");
  // 3 parts of 32 pixels make a board 96 pixels wide, the size of the picture that the bad-header
  // rows write over this one.
  return WriteSet(dir, "other", ScrambledPuzzle(3, 32), {.start_txt = text});
}

}  // namespace

// Lets addColumn and QFETCH carry the maker functions; the macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(TMakeFailingSet)

class LoadTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cancelledDialogChangesNothing() {
    TGame game;
    TfrmKOVAM& window = game.Window();
    QVERIFY(game.Shown());
    QTemporaryDir dir;
    const std::filesystem::path text = WriteText(dir, "start.txt", "hello");
    // Has to exist before the load, whose start text opens a modal dialog that would otherwise
    // wait for a player.
    TModalCloser closer;
    std::vector<bool> cursor_back;
    QString dialog_folder;
    closer.on_shown = [&](QDialog& dialog) {
      // Noted while the dialog is up: a null override cursor means the player already has the
      // ordinary one back.
      cursor_back.push_back(QGuiApplication::overrideCursor() == nullptr);
      if (&dialog == window.dlgKoLoad) dialog_folder = window.dlgKoLoad->directory().path();
    };
    window.LoadPuzzle(WriteSet(dir, "a", ScrambledPuzzle(4, 24), {.start_txt = text}));
    QCOMPARE(closer.captions, std::vector<QString>{"このパズルについて"});

    QTemporaryDir elsewhere;
    // A folder other than the one the load above came from, so dialog_folder shows that the dialog
    // opens where KoDir points at that moment.
    Settings.KoDir = elsewhere.path().toStdString();
    const TInPlay before = TInPlay::Of(window);
    window.mnuKOOpen->trigger();

    QCOMPARE(closer.captions,
             (std::vector<QString>{"このパズルについて", "パズルファイルの読み込み"}));
    QCOMPARE(dialog_folder, elsewhere.path());
    QCOMPARE(cursor_back, (std::vector<bool>{true, true}));
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    QVERIFY(TInPlay::Of(window) == before);
    // A cancel leaves KoDir alone, while a load that fails still moves it to the failed file's
    // folder, as failedLoadKeepsTheGameInPlay checks.
    QCOMPARE(QString::fromStdString(Settings.KoDir), elsewhere.path());
    QVERIFY(reports.empty());
  }

  void typedPathIsLoaded() {
    TGame game;
    TfrmKOVAM& window = game.Window();
    QVERIFY(game.Shown());
    QTemporaryDir dir;
    const TMadePuzzle puzzle = ScrambledPuzzle(5, 20);
    const std::filesystem::path data_file = WriteSet(dir, "typed", puzzle);
    TModalCloser closer;
    closer.on_shown = [&](QDialog&) {
      // The object name belongs to the line edit of Qt's own file dialog; a native dialog would
      // have no such child to find.
      auto* name = window.dlgKoLoad->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name != nullptr);
      name->setText(QString::fromStdString(data_file.string()));
      QTest::keyClick(name, Qt::Key_Return);
    };
    window.mnuKOOpen->trigger();

    QCOMPARE(closer.captions, std::vector<QString>{"パズルファイルの読み込み"});
    QVERIFY(reports.empty());
    QCOMPARE(QString::fromStdString(Settings.KoDir), FolderOf(data_file));
    QCOMPARE(Board.load_count, 1);
    // Cells count from 1, so a 5 x 5 board fills 1 to 25 and index 26 is the end of the range.
    QVERIFY(std::equal(&Board.part_no[1], &Board.part_no[26], &puzzle.board.part_no[1]));
    QVERIFY(std::equal(&Board.part_dir[1], &Board.part_dir[26], &puzzle.board.part_dir[1]));
    QVERIFY(window.Image1->isVisible());
    // 5 parts of 20 pixels: the client area shrinks or grows to the board exactly.
    QCOMPARE(QSize(window.ClientWidth(), window.ClientHeight()), QSize(100, 100));
    QCOMPARE(BoardPixels(window), puzzle.scrambled.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(EventFolder, std::filesystem::path(FolderOf(data_file).toStdString()));
  }

  void droppedDataFileIsLoaded() {
    TGame game;
    TfrmKOVAM& window = game.Window();
    QVERIFY(game.Shown());
    QTemporaryDir dir;
    const TMadePuzzle puzzle = ScrambledPuzzle(3, 20);
    const std::filesystem::path data_file = WriteSet(dir, "dropped", puzzle);
    // The events go straight to the window, so the point inside the client area is given in the
    // window's own coordinates.
    const QPoint at = window.Client()->mapTo(&window, QPoint(10, 10));

    QMimeData picture_only;
    // The picture of a complete set, dragged alone, is turned down: the data file is what names a
    // puzzle.
    picture_only.setUrls({QUrl::fromLocalFile(dir.filePath(QStringLiteral("dropped.kog")))});
    QDragEnterEvent refused(at, Qt::CopyAction, &picture_only, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &refused);
    QVERIFY(!refused.isAccepted());

    QMimeData dragged;
    dragged.setUrls({QUrl::fromLocalFile(QString::fromStdString(data_file.string()))});
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    // The enter has to be sent and accepted before the drop, because QApplication delivers a drop
    // to the widget that accepted the enter.
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);

    QVERIFY(reports.empty());
    QCOMPARE(Board.load_count, 1);
    QCOMPARE(QString::fromStdString(Settings.KoDir), FolderOf(data_file));
    QCOMPARE(BoardPixels(window), puzzle.scrambled.convertToFormat(QImage::Format_RGB32));
  }

  void withoutEventFileTheNamesAreEmpty() {
    TGame game;
    QTemporaryDir dir;
    // Leftovers as from an earlier puzzle; a set with no event file must clear them, or the old
    // texts and sounds would go with the new board.
    EventNames = {"a.wav", "a.txt", "b.wav", "b.txt"};
    TModalCloser closer;
    game.Window().LoadPuzzle(WriteSet(dir, "plain", ScrambledPuzzle(3, 16)));
    QVERIFY(reports.empty());
    QCOMPARE(Board.load_count, 1);
    QVERIFY(EventNames.start_wav.empty() && EventNames.start_txt.empty() &&
            EventNames.end_wav.empty() && EventNames.end_txt.empty());
    QVERIFY(closer.captions.empty());
  }

  // Each row holds a function instead of a path, because the folder its files go into is made
  // later, by the test itself.
  void failedLoadKeepsTheGameInPlay_data() {
    QTest::addColumn<TMakeFailingSet>("make");
    QTest::newRow("missing data file") << TMakeFailingSet([](const QTemporaryDir& dir) {
      return TFailingSet{dir.filePath("missing.kod").toStdString(), "ファイルが見つかりません。"};
    });
    QTest::newRow("data line not a number") << TMakeFailingSet([](const QTemporaryDir& dir) {
      const std::filesystem::path data_file = WriteOther(dir);
      // The first line reads well and the second does not, so the load stops with the data file
      // partly read.
      Overwrite(data_file, "3\r\n3x\r\n");
      return TFailingSet{data_file, "'3x' は整数ではありません。"};
    });
    QTest::newRow("missing picture file") << TMakeFailingSet([](const QTemporaryDir& dir) {
      const std::filesystem::path data_file = WriteOther(dir);
      const std::filesystem::path picture = WithExt(data_file, ".kog");
      // The data file stays good, so the failure comes only when the picture is opened.
      std::filesystem::remove(picture);
      return TFailingSet{
          data_file, QString::fromStdString("ファイル " + picture.string() + " は開けません。")};
    });
    for (const std::uint32_t header : {108u, 124u}) {
      // The lambda takes header by value, as it runs long after this loop has ended.
      QTest::addRow("%u-byte header", header)
          << TMakeFailingSet([header](const QTemporaryDir& dir) {
               const std::filesystem::path data_file = WriteOther(dir);
               Overwrite(WithExt(data_file, ".kog"),
                         BmpFile(MarkedPicture(96),
                                 {.info_size = header, .pixels = TPixelLayout::k24Bit}));
               return TFailingSet{data_file, "ビットマップイメージが不正です。"};
             });
    }
  }

  void failedLoadKeepsTheGameInPlay() {
    QFETCH(TMakeFailingSet, make);
    TGame game;
    TfrmKOVAM& window = game.Window();
    QVERIFY(game.Shown());
    QTemporaryDir dir;
    const std::filesystem::path end_text = WriteText(dir, "end.txt", "done");
    const TMadePuzzle puzzle = ScrambledPuzzle(4, 24);
    // An end text gives the event names something to lose, and unlike a start text it opens no
    // dialog here, before there is a closer.
    window.LoadPuzzle(WriteSet(dir, "a", puzzle, {.end_txt = end_text}));
    QVERIFY(reports.empty());
    const TInPlay before = TInPlay::Of(window);

    QTemporaryDir other;
    const TFailingSet failing = make(other);
    // The rows built on WriteOther have a start text, so a caption in this closer would mean the
    // load went on past its failure.
    TModalCloser closer;
    window.LoadPuzzle(failing.data_file);

    QCOMPARE(reports.size(), 1u);
    QCOMPARE(reports[0].text, failing.message);
    QVERIFY(reports[0].cursor_back);
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    // The folder is remembered although the load failed; it is a setting and no part of TInPlay.
    QCOMPARE(QString::fromStdString(Settings.KoDir), other.path() + QLatin1Char('/'));
    QVERIFY(closer.captions.empty());
    QVERIFY(TInPlay::Of(window) == before);

    // Still played: a turn shows on the old board.
    const std::int16_t code = Board.part_dir[6];
    TPointer(window).Click(Qt::RightButton, CellCentre(6));
    // Turn codes run from 1 to 4 and wrap: 1 becomes 2, and 4 becomes 4 % 4 + 1 = 1.
    QCOMPARE(Board.part_dir[6], static_cast<std::int16_t>(code % 4 + 1));
    QCOMPARE(BoardPixels(window), Expected(puzzle));
  }

  void failedFirstLoadLeavesTheWindowAsMade() {
    TGame game;
    TfrmKOVAM& window = game.Window();
    QVERIFY(game.Shown());
    QTemporaryDir dir;
    // The failing set has 3 parts a side and a 96-pixel board, so any of it leaking through would
    // show against the 6 and the 240 x 240 below.
    const std::filesystem::path data_file = WriteOther(dir);
    std::filesystem::remove(WithExt(data_file, ".kog"));
    window.LoadPuzzle(data_file);
    QCOMPARE(reports.size(), 1u);
    QCOMPARE(Board.load_count, 0);
    QCOMPARE(Board.parts_num, 6);
    QVERIFY(PictureBuffers.whole_bmp() == nullptr);
    QVERIFY(!window.Image1->isVisible());
    QCOMPARE(QSize(window.ClientWidth(), window.ClientHeight()), QSize(240, 240));
  }

  // Where the picture has no pixels, the first drawing and every later redraw show the same.
  void redrawingEveryCellAfterALoadChangesNothing_data() {
    QTest::addColumn<QImage>("picture");
    const QImage board = ScrambledPuzzle(4, 30).scrambled.convertToFormat(QImage::Format_RGB32);
    QTest::newRow("the board's picture") << board;
    // Covers only the top left of the 120 x 120 board, leaving blank pixels at the right and
    // bottom, some of them within cells that are partly filled.
    QTest::newRow("smaller picture") << board.copy(0, 0, 70, 50);
    QTest::newRow("larger picture") << MarkedPicture(150);
    // A null image marks the row whose .kog file is written with no bytes at all.
    QTest::newRow("empty file") << QImage();
  }

  void redrawingEveryCellAfterALoadChangesNothing() {
    QFETCH(QImage, picture);
    TGame game;
    TfrmKOVAM& window = game.Window();
    QTemporaryDir dir;
    // An earlier, larger board leaves its pixels where the new picture may have none.
    window.LoadPuzzle(WriteSet(dir, "earlier", ScrambledPuzzle(5, 40)));
    const std::filesystem::path data_file = WriteSet(dir, "next", ScrambledPuzzle(4, 30, 7));
    Overwrite(WithExt(data_file, ".kog"), picture.isNull() ? QByteArray() : BmpFile(picture, {}));
    window.LoadPuzzle(data_file);
    QVERIFY(reports.empty());

    // 4 parts of 30 pixels give 120. The board starts blank and takes only the pixels the picture
    // has: with the 70 x 50 one, (69, 49) is copied and (70, 0) stays blank. A null picture has
    // width and height 0, so nothing is copied.
    QImage expected(120, 120, QImage::Format_RGB32);
    expected.fill(kBlankPixel);
    for (int y = 0; y < std::min(120, picture.height()); ++y) {
      for (int x = 0; x < std::min(120, picture.width()); ++x) {
        expected.setPixel(x, y, picture.pixel(x, y));
      }
    }
    QCOMPARE(BoardPixels(window), expected);
    // Draws each cell again from the solved picture with its present part and turn. Equal pixels
    // afterwards show that the blank areas, too, survived the way into the solved picture and
    // back.
    for (std::int16_t k = 1; k <= Board.parts_total; ++k) {
      PictureBuffers.DrawCell(window.Image1->Canvas(), k, Board.part_no[k], Board.part_dir[k]);
    }
    QCOMPARE(BoardPixels(window), expected);
  }

  void loadCountWrapsAfterAThousand() {
    TGame game;
    QTemporaryDir dir;
    const std::filesystem::path data_file = WriteSet(dir, "a", ScrambledPuzzle(3, 16));
    // One below the top: the next load gives 1000 and the one after it 1. It does not return to 0,
    // the count of a game that has loaded nothing.
    Board.load_count = 999;
    // State as from a drag under way on the old board; a load must put the current cell back to 1
    // and end the drag.
    Board.cur_cell = 5;
    Board.drag_on = true;
    game.Window().LoadPuzzle(data_file);
    QCOMPARE(Board.load_count, 1000);
    QCOMPARE(Board.cur_cell, 1);
    QVERIFY(!Board.drag_on);
    game.Window().LoadPuzzle(data_file);
    QCOMPARE(Board.load_count, 1);
  }
};

QTEST_MAIN(LoadTest)
#include "load_test.moc"
