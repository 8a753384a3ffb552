// The words of the accessible board, all in Japanese as the game's own texts are.
#include "forms/boardwords.h"

#include <QStringList>
#include <array>
#include <variant>

namespace kova {

namespace {

// Builds the Japanese texts for the board, its cells and its moves by filling numbered templates.
// CellPlace turns a cell number into row and column, and both the cell names and the move
// sentences are built on it. MoveSentence lets TSentence choose the template by the kind of move,
// then adds the ending for a solved board. No state is kept: everything is read from the board and
// result passed in.
constexpr char kBoardName[] = "パズル盤 %1×%1";
constexpr char kPlace[] = "%1行%2列";
constexpr char kCellName[] = "%1、%2、%3";
constexpr char kHome[] = "正しい位置";
constexpr char kAway[] = "違う位置";
// By turn code 1 to 4: the part upright, then each further quarter counter-clockwise.
constexpr std::array<const char*, 4> kTurns{"上向き", "左に90度", "180度", "右に90度"};
// A code the data file gave outside 1 to 4: the board shows nothing there.
constexpr char kNoTurn[] = "向き不明";

constexpr char kSwapped[] = "%1と%2を入れ替えました";
// By counter-clockwise quarters, 1 to 3.
constexpr std::array<const char*, 3> kTurned{"%1を左に90度回しました", "%1を180度回しました",
                                             "%1を右に90度回しました"};
constexpr char kPut[] = "%1を置き直しました";
constexpr char kUndone[] = "%1を元に戻しました";
constexpr char kRedone[] = "%1をやり直しました";
constexpr char kSolved[] = "%1。完成";
// A move of more cells than this names how many, not which.
constexpr int kCellsNamed = 2;
constexpr char kCellCount[] = "%1マス";
constexpr char kAnd[] = "と";
constexpr int kQuartersPerTurn = 4;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

QString TurnWord(std::int16_t code) {
  // Checked before indexing: code 2 takes kTurns[1], while 0 or 5 would reach outside the array.
  if (code < 1 || code > static_cast<int>(kTurns.size())) return Text(kNoTurn);
  return Text(kTurns[code - 1]);
}

QString CellsPhrase(const TBoard& board, const TCellList& cells) {
  // Two cells are joined by name, three become 3マス; an empty list gives an empty phrase.
  if (static_cast<int>(cells.size()) > kCellsNamed) {
    return Text(kCellCount).arg(cells.size());
  }
  QStringList places;
  for (const std::int16_t cell : cells) places << CellPlace(board, cell);
  return places.join(Text(kAnd));
}

// std::visit calls the overload for the move's kind, so each kind in TPlayMove needs one here to
// compile.
struct TSentence {
  const TBoard& board;
  const TMoveResult& result;

  QString operator()(const TTurn& turn) const {
    // Brings any count into 0 to 3, negative ones too, as % keeps the sign: -1 becomes (-1 + 4) %
    // 4 = 3, a turn right, and 5 becomes 1. A full turn gives 0, which has no entry in kTurned.
    const int quarters = (turn.quarters % kQuartersPerTurn + kQuartersPerTurn) % kQuartersPerTurn;
    if (quarters == 0) return Text(kPut).arg(CellPlace(board, turn.cell));
    return Text(kTurned[quarters - 1]).arg(CellPlace(board, turn.cell));
  }
  QString operator()(const TSwap& swap) const {
    return Text(kSwapped).arg(CellPlace(board, swap.from), CellPlace(board, swap.to));
  }
  QString operator()(const TPutCells&) const { return Cells(kPut); }
  QString operator()(TUndo) const { return Cells(kUndone); }
  QString operator()(TRedo) const { return Cells(kRedone); }

  QString Cells(const char* sentence) const {
    return Text(sentence).arg(CellsPhrase(board, result.changed));
  }
};

}  // namespace

// One value fills both places, as arg replaces every %1: a side of 4 gives 4×4.
QString BoardName(const TBoard& board) { return Text(kBoardName).arg(board.parts_num); }

QString CellPlace(const TBoard& board, std::int16_t cell) {
  const int n = board.parts_num;
  // With a side of 4, cell 7 is 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3: 2行3列. The side must not be 0.
  return Text(kPlace).arg((cell - 1) / n + 1).arg((cell - 1) % n + 1);
}

QString CellName(const TBoard& board, std::int16_t cell) {
  // Home looks at the part's number alone: part 7 in cell 7 is 正しい位置 even when turned, and the
  // turn word tells the rest.
  return Text(kCellName).arg(CellPlace(board, cell),
                             Text(board.part_no[cell] == cell ? kHome : kAway),
                             TurnWord(board.part_dir[cell]));
}

QString MoveSentence(const TBoard& board, const TPlayMove& move, const TMoveResult& result) {
  const QString said = std::visit(TSentence{board, result}, move);
  return result.solved ? Text(kSolved).arg(said) : said;
}

}  // namespace kova
