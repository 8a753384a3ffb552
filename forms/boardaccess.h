// The board as assistive technologies see it: a table of named cells, the keyboard cursor as the
// focused cell, and a description that says what the last move did.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "forms/spokenwords.h"
#include "platform/zoom.h"
#include "play/engine.h"

namespace kova {

// What the board has said, kept beside the board image whose accessible table reads it: the
// table itself is made only when something asks for it, and may be made after a move. What an
// action did is spoken as it happens; while another window has the keyboard, once this one has it
// again, after the screen reader has gone back to it.
class TBoardNotes : public QObject, public TPlayListener {
  Q_OBJECT
 public:
  // A child of the board image, which it makes a table of the game's board.
  explicit TBoardNotes(QWidget& board);

  const QString& Description() const { return description_; }
  // The cell under the keyboard cursor while the cursor shows.
  std::optional<std::int16_t> Cursor() const { return cursor_; }
  // The zoom the board image shows its cells at, which their rectangles follow.
  const TZoom& Zoom() const { return zoom_; }
  void SetZoom(const TZoom& zoom) { zoom_ = zoom; }

  // A puzzle shown afresh: every cell and the table's size are new, nothing has been said, and
  // the puzzle's name and board are said. An applied move: its cells are renamed and the
  // description says what it did. Then what the input did is said.
  void Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) override;
  // The keyboard cursor shows on this cell, or does not show; each new cell takes the focus.
  void CursorAt(std::optional<std::int16_t> cell);
  // Words of an action of play, spoken at once.
  void Say(const QString& words);

 protected:
  // A change of language renames the table and every cell, which a screen reader is told of.
  bool event(QEvent* event) override;

 private:
  void Loaded(const QString& puzzle, const TBoard& board);
  void Tell(QAccessible::Event type, std::optional<std::int16_t> cell = std::nullopt);
  // The window has the keyboard again, the cursor on this cell then; the screen reader has gone
  // back to the window itself.
  void Activated(std::optional<std::int16_t> cell);

  QWidget& board_;
  QString description_;
  std::optional<std::int16_t> cursor_;
  TSpokenWords spoken_;
  QStringList unsaid_;
  TZoom zoom_;
};

// A control over the board that assistive technologies do not see as an object of its own (the
// marker, the floating tile, the cursor frame): the board's cells say what it shows. Marks its
// parent too, whose accessible children then leave it out; call it before anything asks for them.
void LeaveOutOfAccess(QWidget& control);

}  // namespace kova
