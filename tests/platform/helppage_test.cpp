// The game's help page: every entry of its table of contents leads to a section of the page,
// also after sections were added or merged.
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

class HelpPageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void contentsLeadToSections() {
    QFile page(QStringLiteral(":/help/kovaeh.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(page.readAll());

    QSet<QString> anchors;
    for (const auto& match :
         QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(html)) {
      QVERIFY2(!anchors.contains(match.captured(1)), qPrintable(match.captured(1)));
      anchors.insert(match.captured(1));
    }
    int links = 0;
    for (const auto& match :
         QRegularExpression(QStringLiteral("<a href=\"#([^\"]+)\"")).globalMatch(html)) {
      QVERIFY2(anchors.contains(match.captured(1)), qPrintable(match.captured(1)));
      ++links;
    }
    QVERIFY(links > 0);
  }
};

QTEST_MAIN(HelpPageTest)
#include "helppage_test.moc"
