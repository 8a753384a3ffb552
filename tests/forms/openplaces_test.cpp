// The open dialog's side panel: the bundled sets found from the program's folder, home and
// pictures offered when they exist, and the dialog still starting in its own folder.
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include "forms/openplaces.h"

using namespace kova;

namespace {

QString MakeFolder(const QTemporaryDir& root, const QString& relative) {
  const QString folder = root.filePath(relative);
  QDir().mkpath(folder);
  return folder;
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
};

QTEST_MAIN(OpenPlacesTest)
#include "openplaces_test.moc"
