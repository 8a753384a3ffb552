// The game's help pages, Japanese and English: every entry of a table of contents leads to a
// section of its page and shows whole on one line in the help window; both pages have the same
// sections; the window shows the page of the game's language (or English for a language without
// one), follows a change of language, and keeps its caret where a screen reader reads.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include "core/messages.h"
#include "platform/helpwindow.h"

using namespace kova;

namespace {

const QString kJapanesePage = QStringLiteral(":/help/kovaeh.html");
const QString kEnglishPage = QStringLiteral(":/help/kovaeh_en.html");

QString PageText(const QString& page) {
  QFile file(page);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The page's shape: its headings, paragraphs, lists and their items, and every anchor and link,
// in order; what the sentences say is left out.
QStringList Skeleton(const QString& html) {
  QStringList shape;
  static const QRegularExpression tags(
      QStringLiteral("<(/?(?:h[1-6]|p|ul|ol|li|pre))>|<a (name|href)=\"([^\"]+)\""));
  for (const auto& tag : tags.globalMatch(html))
    shape << (tag.captured(1).isEmpty() ? tag.captured(2) + u'=' + tag.captured(3)
                                        : tag.captured(1));
  return shape;
}

QTextBrowser* ShownHelp() {
  Application.HelpFile = kGameHelpFile;
  if (!Application.HelpCommand(HELP_CONTENTS, 0)) return nullptr;
  return qobject_cast<QTextBrowser*>(HelpWindow());
}

// Where the anchor's section starts in the shown document, or -1.
int AnchorPosition(const QTextDocument& document, const QString& anchor) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
      if (piece.fragment().charFormat().anchorNames().contains(anchor))
        return piece.fragment().position();
    }
  }
  return -1;
}

void GoTo(QTextBrowser& help, const QString& anchor) {
  QUrl url = help.source();
  url.setFragment(anchor.isEmpty() ? QString() : anchor);
  help.setSource(url);
}

void ChangeLanguage(QTextBrowser& help) {
  QEvent change(QEvent::LanguageChange);
  QCoreApplication::sendEvent(&help, &change);
}

// The caret's line as a screen reader reads it.
QString CaretLine(const QTextBrowser& help) { return help.textCursor().block().text(); }

}  // namespace

class HelpPageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void cleanup() {
    QLocale::setDefault(QLocale::system());
    if (QWidget* help = HelpWindow()) delete help;
  }

  void pages_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("Japanese") << kJapanesePage;
    QTest::newRow("English") << kEnglishPage;
  }

  void contentsLeadToSections_data() { pages_data(); }
  void contentsLeadToSections() {
    QFETCH(QString, page);
    const QString html = PageText(page);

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

  // A link from the game into the help, or an item left out of one language, would show.
  void bothPagesHaveTheSameShape() {
    const QStringList japanese = Skeleton(PageText(kJapanesePage));
    const QStringList english = Skeleton(PageText(kEnglishPage));
    QVERIFY(japanese.size() > 100);
    for (qsizetype at = 0; at < std::min(japanese.size(), english.size()); ++at)
      QVERIFY2(
          japanese[at] == english[at],
          qPrintable(QStringLiteral("item %1: %2 / %3").arg(at).arg(japanese[at], english[at])));
    QCOMPARE(english.size(), japanese.size());
  }

  // Kana, full-width forms and CJK ideographs, left over from the Japanese.
  void theEnglishPageHasNoJapanese() {
    QTextDocument document;
    document.setHtml(PageText(kEnglishPage));
    const QString text = document.toPlainText();
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]+"));
    const QRegularExpressionMatch found = japanese.match(text);
    QVERIFY2(!found.hasMatch(),
             qPrintable(text.mid(std::max(0LL, found.capturedStart() - 40), 80)));
  }

  // The window's own width, and others the player may drag it to.
  void contentsEntriesStayWhole_data() {
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("width");
    for (const auto& [name, language] :
         {std::pair{"Japanese", QLocale::Japanese}, std::pair{"English", QLocale::English}}) {
      for (const int width : {560, 300, 420, 480, 900})
        QTest::addRow("%s %d", name, width) << language << width;
    }
  }

  void contentsEntriesStayWhole() {
    QFETCH(QLocale::Language, language);
    QFETCH(int, width);
    QLocale::setDefault(QLocale(language));
    QTextBrowser* help = ShownHelp();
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

  // A language's own page where it has one (here a test's French), English for any other; the C
  // locale is the original's, Japanese.
  void thePageIsTheGamesLanguage_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("page");
    const QString french_page = QStringLiteral(":/help/kovaeh_fr.html");
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese) << kJapanesePage;
    QTest::newRow("C") << QLocale::c() << kJapanesePage;
    QTest::newRow("English") << QLocale(QLocale::English) << kEnglishPage;
    QTest::newRow("British English")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << kEnglishPage;
    QTest::newRow("German, without a page") << QLocale(QLocale::German) << kEnglishPage;
    QTest::newRow("French") << QLocale(QLocale::French) << french_page;
    QTest::newRow("Canadian French") << QLocale(QLocale::French, QLocale::Canada) << french_page;
  }

  void thePageIsTheGamesLanguage() {
    QFETCH(QLocale, locale);
    QFETCH(QString, page);
    QLocale::setDefault(locale);
    QTextBrowser* help = ShownHelp();
    QVERIFY(help != nullptr);
    QCOMPARE(help->source().path(), page.mid(1));
    QCOMPARE(help->toPlainText(), [&] {
      QTextDocument document;
      document.setHtml(PageText(page));
      return document.toPlainText();
    }());
    // The page opens at its top, where a screen reader starts reading.
    QCOMPARE(help->textCursor().position(), 0);
  }

  // A change of language shows the other page at the same section, under the new caption.
  void aChangeOfLanguageKeepsTheSection() {
    QLocale::setDefault(QLocale(QLocale::Japanese));
    QTextBrowser* help = ShownHelp();
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    GoTo(*help, QStringLiteral("make"));

    QLocale::setDefault(QLocale(QLocale::English));
    ChangeLanguage(*help);
    QCOMPARE(help->source().path(), kEnglishPage.mid(1));
    QCOMPARE(CaretLine(*help), QStringLiteral("Making a puzzle"));
    QCOMPARE(help->windowTitle(), QString::fromUtf8(msg::Text(msg::kHelpWindowCaption)));

    // Scrolled by hand into a section, the player finds that section after the change.
    GoTo(*help, {});
    QTextDocument& document = *help->document();
    const QRectF events = document.documentLayout()->blockBoundingRect(
        document.findBlock(AnchorPosition(document, QStringLiteral("events"))));
    help->verticalScrollBar()->setValue(int(events.bottom()) + 1);
    QLocale::setDefault(QLocale(QLocale::Japanese));
    ChangeLanguage(*help);
    QCOMPARE(help->source().path(), kJapanesePage.mid(1));
    QCOMPARE(help->source().fragment(), QStringLiteral("events"));
    QCOMPARE(CaretLine(*help), QStringLiteral("イベントファイル"));
  }

  // A link followed takes the caret to its section's heading, which a screen reader then reads.
  void linksMoveTheCaret() {
    QLocale::setDefault(QLocale(QLocale::Japanese));
    QTextBrowser* help = ShownHelp();
    QVERIFY(help != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(help));

    // No link above the top: the caret stays there.
    QTest::keyClick(help, Qt::Key_Backtab);
    QCOMPARE(help->textCursor().position(), 0);
    QVERIFY(!help->textCursor().hasSelection());

    QTest::keyClick(help, Qt::Key_Tab);
    QTest::keyClick(help, Qt::Key_Tab);
    QCOMPARE(help->textCursor().selectedText(), QStringLiteral("キー操作"));

    // Followed, the link selects its section's heading; Tab goes on from there, and from the
    // caret once the reader moves on.
    QTest::keyClick(help, Qt::Key_Return);
    QCOMPARE(help->source().fragment(), QStringLiteral("keys"));
    QCOMPARE(help->textCursor().selectionStart(), AnchorPosition(*help->document(), "keys"));
    QCOMPARE(help->textCursor().selectedText(), QStringLiteral("キー操作"));
    QTest::keyClick(help, Qt::Key_Down);
    QVERIFY(!help->textCursor().hasSelection());
    QTest::keyClick(help, Qt::Key_Tab);
    QCOMPARE(help->textCursor().selectedText(), QStringLiteral("パズルの作り方"));
    QVERIFY(help->textCursor().selectionStart() > AnchorPosition(*help->document(), "keys"));
    QTest::keyClick(help, Qt::Key_Return);
    QCOMPARE(CaretLine(*help), QStringLiteral("パズルの作り方"));
    QTest::keyClick(help, Qt::Key_Up);
    // The last link above: the event file's, in the section on the puzzle files.
    QTest::keyClick(help, Qt::Key_Backtab);
    QCOMPARE(help->textCursor().selectedText(), QStringLiteral("イベントファイル"));
    QVERIFY(help->textCursor().selectionStart() < AnchorPosition(*help->document(), "events"));
  }
};

QTEST_MAIN(HelpPageTest)
#include "helppage_test.moc"
