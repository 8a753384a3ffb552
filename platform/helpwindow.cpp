// The help window and the help command that opens it.
#include "platform/helpwindow.h"

#include <QAccessible>
#include <QEvent>
#include <QFile>
#include <QKeySequence>
#include <QLocale>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>

#include "core/messages.h"
#include "platform/language.h"

namespace kova {

TApplication Application;

namespace {
constexpr char kJapanesePage[] = ":/help/kovaeh.html";
constexpr char kEnglishPage[] = ":/help/kovaeh_en.html";
constexpr int kHelpWidth = 560;
constexpr int kHelpHeight = 520;

QPointer<QTextBrowser> help_window;

bool SameFileName(const std::string& a, const char* b) {
  return QString::fromStdString(a).compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// The page in the game's language: the original's Japanese in Japanese and the C locale, the
// language's own page where it has one, else English, which its reader is likelier to read.
QString HelpPage() {
  const QLocale locale;
  if (locale.language() == QLocale::Japanese || locale.language() == QLocale::C)
    return QString::fromUtf8(kJapanesePage);
  for (const QString& code : CodesFor(locale.name())) {
    const QString page = QStringLiteral(":/help/kovaeh_%1.html").arg(code);
    if (QFile::exists(page)) return page;
  }
  return QString::fromUtf8(kEnglishPage);
}

QUrl PageUrl(const QString& anchor) {
  QUrl url(QStringLiteral("qrc") + HelpPage());
  if (!anchor.isEmpty()) url.setFragment(anchor);
  return url;
}

// Where each anchor of the page starts, in the document's order.
QList<QPair<int, QString>> Anchors(const QTextDocument& document) {
  QList<QPair<int, QString>> anchors;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
      for (const QString& name : piece.fragment().charFormat().anchorNames())
        anchors.append({piece.fragment().position(), name});
    }
  }
  return anchors;
}

// Escape and Ctrl+W close it, as other help viewers do.
void AddCloseKeys(QTextBrowser& window) {
  for (const QKeySequence& keys :
       {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
    QObject::connect(new QShortcut(keys, &window), &QShortcut::activated, &window, &QWidget::close);
}

// The help page with a caret a screen reader follows: the arrow keys read it line by line from
// the top, and a link followed takes the caret to its section.
class THelpBrowser : public QTextBrowser {
 public:
  THelpBrowser() {
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    setOpenExternalLinks(false);
    ShowPage({});
  }

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) ShowPage(SectionShown());
    QTextBrowser::changeEvent(event);
  }

  // Tab and Shift+Tab select a link without telling assistive technologies. Without a link or a
  // heading selected they would start from the page's ends, not from where the reader is.
  bool focusNextPrevChild(bool next) override {
    if (!textCursor().hasSelection()) {
      // A character selected up to the caret, which stays where it is if no link follows.
      QTextCursor from = textCursor();
      from.movePosition(next ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
      from.setPosition(textCursor().position(), QTextCursor::KeepAnchor);
      setTextCursor(from);
    }
    const bool on_link = QTextBrowser::focusNextPrevChild(next);
    if (on_link) TellSelection();
    return on_link;
  }

  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override {
    QTextBrowser::doSetSource(name, type);
    for (const auto& [position, anchor] : Anchors(*document())) {
      if (anchor != name.fragment()) continue;
      // The heading selected, so that a screen reader says where the link led.
      QTextCursor caret(document());
      caret.setPosition(position);
      caret.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
      setTextCursor(caret);
      return;
    }
  }

 private:
  void ShowPage(const QString& anchor) {
    setWindowTitle(QString::fromUtf8(msg::Text(msg::kHelpWindowCaption)));
    setSource(PageUrl(anchor));
  }

  // The section at the top of the window, none above the first.
  QString SectionShown() const {
    const int top = cursorForPosition(QPoint(0, 0)).position();
    QString shown;
    for (const auto& [position, anchor] : Anchors(*document())) {
      if (position > top) break;
      shown = anchor;
    }
    return shown;
  }

  void TellSelection() {
    const QTextCursor caret = textCursor();
    QAccessibleTextSelectionEvent selection(this, caret.selectionStart(), caret.selectionEnd());
    selection.setCursorPosition(caret.position());
    QAccessible::updateAccessibility(&selection);
    QAccessibleTextCursorEvent moved(this, caret.position());
    QAccessible::updateAccessibility(&moved);
  }
};

// A window of its own, not the main window's, so the modal windows that block the main window
// leave it usable; it still goes with the main window.
QTextBrowser* MakeHelpWindow(QWidget* owner) {
  auto* window = new THelpBrowser();
  if (owner != nullptr)
    QObject::connect(owner, &QObject::destroyed, window, [window] { delete window; });
  // Help open on screen must not keep the program running once the main window has closed.
  window->setAttribute(Qt::WA_QuitOnClose, false);
  AddCloseKeys(*window);
  window->resize(kHelpWidth, kHelpHeight);
  return window;
}
}  // namespace

bool TApplication::HelpCommand(uint16_t command, intptr_t) {
  if (command != HELP_CONTENTS || !SameFileName(HelpFile, kGameHelpFile)) return false;
  if (!QFile::exists(HelpPage())) return false;
  if (!help_window) help_window = MakeHelpWindow(MainForm);
  help_window->show();
  help_window->raise();
  help_window->activateWindow();
  return true;
}

QWidget* HelpWindow() { return help_window; }

}  // namespace kova
