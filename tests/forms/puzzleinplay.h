// The keyboard and pointer tests' set-up: the game shown with a scrambled puzzle loaded, and the
// modal windows it opens closed and noted.
#pragma once

#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "tests/forms/playfixture.h"

namespace kova::test {

class TPuzzleInPlay {
 public:
  // A fresh game with a scrambled puzzle of parts_num x parts_num cells loaded; what fails, fails
  // the test.
  void SetUp(int parts_num, int parts_step) {
    StartEmpty();
    if (QTest::currentTestFailed()) return;
    puzzle_ = ScrambledPuzzle(parts_num, parts_step);
    Window().LoadPuzzle(WriteSet(dir_, "play", puzzle_));
    QVERIFY(reports.empty());
    closer_.emplace();
  }
  // A fresh game in place of the one before, with nothing loaded.
  void StartEmpty() {
    game_.emplace();
    QVERIFY(game_->Shown());
  }
  void TearDown() {
    closer_.reset();
    game_.reset();
  }

  TfrmKOVAM& Window() { return game_->Window(); }
  const QTemporaryDir& Dir() const { return dir_; }
  // The puzzle loaded at the set-up.
  const TMadePuzzle& Puzzle() const { return puzzle_; }
  TModalCloser& Closer() { return *closer_; }

 private:
  QTemporaryDir dir_;
  std::optional<TGame> game_;
  TMadePuzzle puzzle_;
  std::optional<TModalCloser> closer_;
};

}  // namespace kova::test
