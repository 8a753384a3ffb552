// The open dialog's side panel: the bundled sets found from the program's folder, home and
// pictures offered when they exist, and the dialog still starting in its own folder. Its size:
// every column of a folder of sets reads whole.
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "forms/openplaces.h"

using namespace kova;

namespace {

QString MakeFolder(const QTemporaryDir& root, const QString& relative) {
  const QString folder = root.filePath(relative);
  QDir().mkpath(folder);
  return folder;
}

void WriteFile(const QString& path, qsizetype size) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(size, '1'));
}

}  // namespace

class OpenPlacesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void sampleFolderFromProgramFolder_data() {
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/kova100/samples"} << "usr/bin"
                               << "usr/share/kova100/samples";
    QTest::newRow("build tree") << QStringList{"build/samples"} << "build"
                                << "build/samples";
    QTest::newRow("installed wins")
        << QStringList{"p/bin/samples", "p/share/kova100/samples"} << "p/bin"
        << "p/share/kova100/samples";
    QTest::newRow("none") << QStringList{"p/bin", "p/share/kova100"} << "p/bin"
                          << "";
  }

  void sampleFolderFromProgramFolder() {
    QFETCH(QStringList, folders);
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QTemporaryDir root;
    for (const QString& folder : folders) MakeFolder(root, folder);
    const QString found = SampleFolder(root.filePath(program));
    QCOMPARE(found, expected.isEmpty() ? QString() : root.filePath(expected));
  }

  // A file of that name is no folder of sets.
  void sampleFileIsNoFolder() {
    QTemporaryDir root;
    MakeFolder(root, QStringLiteral("build"));
    QFile file(root.filePath(QStringLiteral("build/samples")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(SampleFolder(root.filePath(QStringLiteral("build"))), QString());
  }

  // The test runs from the build tree, where the sets lie in samples/ beside it.
  void panelOffersSamplesHomeAndPictures() {
    QTemporaryDir home;
    const QByteArray old_home = qgetenv("HOME");
    const QByteArray old_config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    const QString pictures = MakeFolder(home, QStringLiteral("Pictures"));
    const QString start = MakeFolder(home, QStringLiteral("puzzles"));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(start);
    OfferPlayerPlaces(dialog);
    const QList<QUrl> offered = dialog.sidebarUrls();
    const QDir build(QCoreApplication::applicationDirPath());

    QCOMPARE(offered,
             (QList<QUrl>{QUrl::fromLocalFile(build.filePath(QStringLiteral("samples"))),
                          QUrl::fromLocalFile(home.path()), QUrl::fromLocalFile(pictures)}));
    QCOMPARE(dialog.directory().path(), start);

    // Without a pictures folder, the panel leaves it out rather than offer a dead place.
    QVERIFY(QDir(pictures).removeRecursively());
    OfferPlayerPlaces(dialog);
    QCOMPARE(dialog.sidebarUrls().size(), 2);
    QVERIFY(!dialog.sidebarUrls().contains(QUrl::fromLocalFile(pictures)));

    qputenv("HOME", old_home);
    qputenv("XDG_CONFIG_HOME", old_config);
  }

  // A set of the samples' size, a player's own with a long Japanese name, and a folder; the side
  // panel's places, the home folder's name as long as a temporary one.
  void everyColumnReadsWhole() {
    QTemporaryDir home;
    const QByteArray old_home = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    QTemporaryDir folder;
    WriteFile(folder.filePath(QStringLiteral("house.kod")), 173);
    WriteFile(folder.filePath(QStringLiteral("夏休みに撮った海辺の写真のパズル.kod")), 2345);
    MakeFolder(folder, QStringLiteral("more puzzles"));

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("ﾊﾟｽﾞﾙﾌｧｲﾙ(*.kod)"));
    dialog.setDirectory(folder.path());
    OfferPlayerPlaces(dialog);
    FitOpenDialog(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(view != nullptr);
    const QAbstractItemModel& entries = *view->model();
    const auto filled = [&] {
      if (entries.rowCount(view->rootIndex()) != 3) return false;
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < entries.columnCount(view->rootIndex()); ++column) {
          const bool no_size = column == 1 && row == 0;  // folders first, without a size
          if (!no_size && entries.index(row, column, view->rootIndex()).data().toString().isEmpty())
            return false;
        }
      }
      return true;
    };
    QTRY_VERIFY(filled());
    // The width each column needs to show its longest entry whole.
    const QAbstractItemView& shown = *view;
    for (int column = 0; column < entries.columnCount(view->rootIndex()); ++column) {
      QVERIFY2(view->header()->sectionSize(column) >= shown.sizeHintForColumn(column),
               qPrintable(entries.headerData(column, Qt::Horizontal).toString()));
    }
    auto* panel = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    QVERIFY(panel != nullptr);
    const QAbstractItemView& places = *panel;
    QVERIFY(panel->model()->rowCount() >= 2);
    QVERIFY(panel->viewport()->width() >= places.sizeHintForColumn(0));
    qputenv("HOME", old_home);
  }
};

QTEST_MAIN(OpenPlacesTest)
#include "openplaces_test.moc"
