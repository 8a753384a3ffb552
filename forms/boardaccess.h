// The board as assistive technologies see it: a table of named cells, the keyboard cursor as the
// focused cell, and a description that says what the last move did.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "play/engine.h"

namespace kova {

// What the board has said, kept beside the board image whose accessible table reads it: the
// table itself is made only when something asks for it, and may be made after a move.
class TBoardNotes : public QObject, public TPlayListener {
  Q_OBJECT
 public:
  // A child of the board image, which it makes a table of the game's board.
  explicit TBoardNotes(QWidget& board);

  const QString& Description() const { return description_; }
  // The cell under the keyboard cursor while the cursor shows.
  std::optional<std::int16_t> Cursor() const { return cursor_; }

  // A puzzle shown afresh: every cell and the table's size are new, nothing has been said. An
  // applied move: its cells are renamed and the description says what it did.
  void Heard(const TPlayEngine& engine, const TPlayOutcome& outcome) override;
  // The keyboard cursor shows on this cell, or does not show; each new cell takes the focus.
  void CursorAt(std::optional<std::int16_t> cell);

 private:
  void Loaded();
  void Tell(QAccessible::Event type, std::optional<std::int16_t> cell = std::nullopt);

  QWidget& board_;
  QString description_;
  std::optional<std::int16_t> cursor_;
};

// A control over the board that assistive technologies do not see as an object of its own (the
// marker, the floating tile, the cursor frame): the board's cells say what it shows. Marks its
// parent too, whose accessible children then leave it out; call it before anything asks for them.
void LeaveOutOfAccess(QWidget& control);

}  // namespace kova
