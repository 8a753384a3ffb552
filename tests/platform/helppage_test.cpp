// The game's help page: every entry of its table of contents leads to a section of the page,
// also after sections were added or merged, and shows whole on one line in the help window.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include "platform/helpwindow.h"

using namespace kova;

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

  // The window's own width, and others the player may drag it to.
  void contentsEntriesStayWhole_data() {
    QTest::addColumn<int>("width");
    for (const int width : {560, 300, 420, 480, 900}) QTest::addRow("%d", width) << width;
  }

  void contentsEntriesStayWhole() {
    QFETCH(int, width);
    Application.HelpFile = kGameHelpFile;
    QVERIFY(Application.HelpCommand(HELP_CONTENTS, 0));
    auto* help = qobject_cast<QTextBrowser*>(HelpWindow());
    QVERIFY(help != nullptr);
    help->resize(width, help->height());
    QTRY_COMPARE(help->document()->textWidth(), qreal(help->viewport()->width()));
    help->document()->documentLayout()->documentSize();

    // The contents: the links above the first section.
    int entries = 0;
    bool in_contents = true;
    for (QTextBlock block = help->document()->begin(); in_contents && block.isValid();
         block = block.next()) {
      for (auto piece = block.begin(); in_contents && !piece.atEnd(); ++piece) {
        const QTextFragment text = piece.fragment();
        in_contents = text.charFormat().anchorNames().isEmpty();
        if (!in_contents || !text.charFormat().anchorHref().startsWith(QLatin1Char('#'))) continue;
        ++entries;
        const QTextLayout& lines = *block.layout();
        const int first = text.position() - block.position();
        const int last = first + text.length() - 1;
        QVERIFY2(lines.lineForTextPosition(first).lineNumber() ==
                     lines.lineForTextPosition(last).lineNumber(),
                 qPrintable(text.text()));
      }
    }
    QVERIFY(entries > 0);
  }
};

QTEST_MAIN(HelpPageTest)
#include "helppage_test.moc"
