// The maker window's controls, its live preview, and the set written whole or not at all.
#include "forms/makepuzzle.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "core/errors.h"
#include "core/messages.h"
#include "core/puzzleset.h"
#include "forms/disabledmnemonics.h"
#include "forms/helpkey.h"
#include "forms/makechecks.h"
#include "forms/openplaces.h"
#include "forms/windowtexts.h"
#include "platform/helpwindow.h"
#include "platform/modal.h"
#include "platform/reporter.h"
#include "tools/eventtext.h"
#include "tools/pictureread.h"
#include "tools/puzzleset.h"

namespace kova {

namespace {

// The preview shows a large board scaled down into this square, a small one as it is.
constexpr int kPreviewSide = 320;
constexpr int kTextRows = 3;
// Room for the longest refusal, so the window never changes size when one shows.
constexpr int kRefusalRows = 3;
// The path fields show a folder under the home folder whole, where the screen has room.
constexpr int kPathFieldChars = 40;
constexpr int kNarrowPathFieldChars = 20;
constexpr QRgb kRefusalColour = 0xB00000;

QString Filled(msg::TTextId text, std::vector<std::string> args) {
  return QString::fromStdString(msg::Text({text, std::move(args)}));
}

// The patterns come from the image formats Qt can read at run time, so the filter follows the
// installed plugins. They are joined with spaces, as in "*.bmp *.png", the form a Qt name filter
// expects.
QString PictureFilter() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  return Filled(msg::kMakerPictureFilter, {patterns.join(u' ').toStdString()});
}

// The dialogs are Qt's own, so that they behave alike on every desktop and in tests.
QString ChooseFile(QWidget* parent, msg::TTextId title, const QString& start,
                   const QString& filter) {
  // Returns an empty string when the player cancels, which the callers take as no change.
  return QFileDialog::getOpenFileName(parent, Shown(title), start, filter, nullptr,
                                      QFileDialog::DontUseNativeDialog);
}

std::string Utf8(const QString& text) { return text.toStdString(); }

QString PictureNotReadText(const EPictureNotRead& failure, const QString& path) {
  switch (failure.What()) {
    case EPictureNotRead::Kind::Missing:
      return Filled(msg::kMakerPictureMissing, {Utf8(path)});
    case EPictureNotRead::Kind::NotAFile:
      return Filled(msg::kMakerPictureNotAFile, {Utf8(path)});
    case EPictureNotRead::Kind::NotDecoded:
      break;
  }
  return Filled(msg::kMakerPictureNotRead, {Utf8(path), Utf8(failure.Reason())});
}

// A name that is no file name in a folder; with events, also one the event file cannot name the
// copies by, which carry it.
bool NameRefused(const QString& name, bool with_events) {
  if (name.contains(u'/') || name == QStringLiteral(".") || name == QStringLiteral("..")) {
    return true;
  }
  if (!with_events) return false;
  try {
    // Called only for its exception; the name it returns is not needed. The suffix is added first
    // because the copied file's name is what must be accepted, not the bare name.
    EventFileName((name + QStringLiteral("-start.txt")).toStdString());
  } catch (const EKovaError&) {
    return true;
  }
  return false;
}

// Asks for room for all it holds, not for Qt's few dozen lines, so that where the screen has room
// nothing needs scrolling.
class TFormArea : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    return widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
  }
};

// What the window manager's frame adds to the window; before it is framed, what it adds to the
// main window, if that is.
QSize FrameAdds(const QWidget& window) {
  const QSize own = window.frameGeometry().size() - window.size();
  const QWidget* main = Application.MainForm;
  if (!own.isNull() || main == nullptr || !main->isVisible()) return own;
  return main->frameGeometry().size() - main->size();
}

// Qt tells a changed widget's parents of its new size at their next layout pass; this tells them
// now, so that the window's size hint is the new arrangement's.
void Relayout(QWidget& window) {
  for (QWidget* widget : window.findChildren<QWidget*>()) widget->updateGeometry();
  for (QLayout* layout : window.findChildren<QLayout*>()) layout->invalidate();
}

// Lays out every widget again now, each after the one it stands in: a widget whose own size
// stays the same would keep its fields where an earlier arrangement put them.
void ActivateLayouts(QWidget& window) {
  window.layout()->activate();
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (widget->layout() != nullptr) widget->layout()->activate();
  }
}

}  // namespace

TfrmMakePuzzle::TfrmMakePuzzle(QWidget* parent, TBoardRoomOf room, const QString& picture)
    : QDialog(parent), room_(std::move(room)), seed_(QRandomGenerator::global()->generate()) {
  setWindowTitle(Shown(msg::kMakerTitle));
  CreateControls();
  new TDisabledMnemonics(*this);
  CentreOverMainWindow(*this);
  AddHelpKey(*this);
  if (!picture.isEmpty()) {
    PictureEdit->setText(picture);
    PictureChanged();
  }
  Remake();
}

QWidget* TfrmMakePuzzle::WithChooser(QLineEdit* edit, msg::TTextId caption,
                                     void (TfrmMakePuzzle::*choose)()) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(edit, 1);
  auto* button = new QPushButton(Shown(msg::kMakerChooseCaption), row);
  button->setAutoDefault(false);
  connect(button, &QPushButton::clicked, this, choose);
  layout->addWidget(button);
  // The caption is not the field's sibling, where Qt would look for its name.
  const QString name = ControlName(Shown(caption));
  edit->setAccessibleName(name);
  button->setAccessibleName(Filled(msg::kMakerChooseName, {name.toStdString()}));
  // Right after its field, not after every field made before the buttons.
  setTabOrder(edit, button);
  return row;
}

void TfrmMakePuzzle::CreateControls() {
  PictureEdit = new QLineEdit(this);
  connect(PictureEdit, &QLineEdit::editingFinished, this, &TfrmMakePuzzle::PictureChanged);
  PartsNumBox = new QSpinBox(this);
  PartsNumBox->setRange(kMinPartsNum, kMaxPartsNum);
  PartsNumBox->setValue(TPuzzleOptions{}.parts_num);
  PartsStepBox = new QSpinBox(this);
  PartsStepBox->setRange(kMinPartsStep, kMaxPartsStep);
  PartsStepBox->setValue(TPuzzleOptions{}.parts_step);
  PartsStepBox->setSuffix(Shown(msg::kMakerPixelsSuffix));
  for (QSpinBox* box : {PartsNumBox, PartsStepBox})
    connect(box, &QSpinBox::valueChanged, this, &TfrmMakePuzzle::Remake);
  BoardSizeLabel = new QLabel(this);
  StartTextEdit = new QPlainTextEdit(this);
  EndTextEdit = new QPlainTextEdit(this);
  for (QPlainTextEdit* edit : {StartTextEdit, EndTextEdit}) {
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * kTextRows + 2 * edit->frameWidth() +
                         2 * static_cast<int>(edit->document()->documentMargin()));
    connect(edit, &QPlainTextEdit::textChanged, this, &TfrmMakePuzzle::Remake);
  }
  StartSoundEdit = new QLineEdit(this);
  EndSoundEdit = new QLineEdit(this);
  NameEdit = new QLineEdit(this);
  FolderEdit = new QLineEdit(PlayerPuzzleFolder(), this);
  for (QLineEdit* edit : {StartSoundEdit, EndSoundEdit, NameEdit, FolderEdit}) {
    edit->setClearButtonEnabled(edit != FolderEdit);
    connect(edit, &QLineEdit::textChanged, this, &TfrmMakePuzzle::Remake);
  }
  PreviewLabel = new QLabel(this);
  PreviewLabel->setFixedSize(kPreviewSide, kPreviewSide);
  PreviewLabel->setAlignment(Qt::AlignCenter);
  ShuffleButton = new QPushButton(Shown(msg::kMakerShuffleCaption), this);
  ShuffleButton->setAutoDefault(false);
  connect(ShuffleButton, &QPushButton::clicked, this, &TfrmMakePuzzle::Shuffle);
  RefusalLabel = new QLabel(this);
  RefusalLabel->setWordWrap(true);
  RefusalLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  RefusalLabel->setMinimumHeight(RefusalLabel->fontMetrics().lineSpacing() * kRefusalRows);
  QPalette colours = RefusalLabel->palette();
  colours.setColor(QPalette::WindowText, QColor::fromRgb(kRefusalColour));
  RefusalLabel->setPalette(colours);

  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
  form->addRow(Shown(msg::kMakerPictureCaption),
               WithChooser(PictureEdit, msg::kMakerPictureCaption, &TfrmMakePuzzle::ChoosePicture));
  form->addRow(Shown(msg::kMakerPartsNumCaption), PartsNumBox);
  form->addRow(Shown(msg::kMakerPartsStepCaption), PartsStepBox);
  form->addRow(QString(), BoardSizeLabel);
  form->addRow(Shown(msg::kMakerStartTextCaption), StartTextEdit);
  form->addRow(Shown(msg::kMakerEndTextCaption), EndTextEdit);
  form->addRow(
      Shown(msg::kMakerStartSoundCaption),
      WithChooser(StartSoundEdit, msg::kMakerStartSoundCaption, &TfrmMakePuzzle::ChooseStartSound));
  form->addRow(
      Shown(msg::kMakerEndSoundCaption),
      WithChooser(EndSoundEdit, msg::kMakerEndSoundCaption, &TfrmMakePuzzle::ChooseEndSound));
  form->addRow(Shown(msg::kMakerNameCaption), NameEdit);
  form->addRow(Shown(msg::kMakerFolderCaption),
               WithChooser(FolderEdit, msg::kMakerFolderCaption, &TfrmMakePuzzle::ChooseFolder));

  // A caption's mnemonic takes the focus to the line of its row, not to the row's button.
  for (QLineEdit* edit : {PictureEdit, StartSoundEdit, EndSoundEdit, FolderEdit}) {
    qobject_cast<QLabel*>(form->labelForField(edit->parentWidget()))->setBuddy(edit);
  }

  auto* preview = new QVBoxLayout;
  preview->addWidget(new QLabel(Shown(msg::kMakerPreviewCaption), this));
  preview->addWidget(PreviewLabel);
  preview->addWidget(ShuffleButton, 0, Qt::AlignLeft);
  preview->addStretch();

  auto* buttons = new QDialogButtonBox(this);
  MakeButton = buttons->addButton(Shown(msg::kMakerMakeCaption), QDialogButtonBox::AcceptRole);
  MakeButton->setDefault(true);
  CancelButton = buttons->addButton(Shown(msg::kMakerCancelCaption), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &TfrmMakePuzzle::MakeSet);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* fields = new QWidget;
  columns_ = new QBoxLayout(QBoxLayout::LeftToRight, fields);
  columns_->setContentsMargins(0, 0, 0, 0);
  columns_->addLayout(form, 1);
  columns_->addLayout(preview);
  FormArea = new TFormArea(this);
  FormArea->setFrameShape(QFrame::NoFrame);
  FormArea->setWidgetResizable(true);
  FormArea->setWidget(fields);
  // The fields take the keyboard and bring themselves into sight; the area itself is no stop of
  // the Tab order, where a screen reader would find nothing to read.
  FormArea->setFocusPolicy(Qt::NoFocus);
  // A field reached by its Alt key scrolls into sight, as one reached by Tab does.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now != nullptr && FormArea->widget()->isAncestorOf(now)) FormArea->ensureWidgetVisible(now);
  });
  auto* whole = new QVBoxLayout(this);
  whole->addWidget(FormArea, 1);
  whole->addWidget(RefusalLabel);
  whole->addWidget(buttons);
}

void TfrmMakePuzzle::showEvent(QShowEvent* event) {
  FitToScreen();
  windowHandle()->installEventFilter(this);
  fit_pending_ = true;
  QDialog::showEvent(event);
}

bool TfrmMakePuzzle::eventFilter(QObject* watched, QEvent* event) {
  if (fit_pending_ && watched == windowHandle() && event->type() == QEvent::Expose &&
      windowHandle()->isExposed()) {
    fit_pending_ = false;
    FitToScreen();
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmMakePuzzle::FitToScreen() {
  const QSize room = room_().area.size() - FrameAdds(*this);
  const int scroll_bar = FormArea->verticalScrollBar()->sizeHint().width();
  // Scrolled up and down, the fields give up the scroll bar's width.
  const auto wanted = [&] {
    const QSize hint = sizeHint();
    return hint + QSize(hint.height() > room.height() ? scroll_bar : 0, 0);
  };
  // The roomiest arrangement that fits across: the path fields wide, then narrower, beside the
  // preview, then the preview under the fields.
  const std::pair<int, QBoxLayout::Direction> arrangements[] = {
      {kPathFieldChars, QBoxLayout::LeftToRight},
      {kNarrowPathFieldChars, QBoxLayout::LeftToRight},
      {kNarrowPathFieldChars, QBoxLayout::TopToBottom},
  };
  for (const auto& [path_chars, direction] : arrangements) {
    for (QLineEdit* edit : {PictureEdit, StartSoundEdit, EndSoundEdit, FolderEdit}) {
      edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(u'0') * path_chars);
    }
    columns_->setDirection(direction);
    Relayout(*this);
    if (wanted().width() <= room.width()) break;
  }
  resize(wanted().boundedTo(room));
  ActivateLayouts(*this);
}

void TfrmMakePuzzle::ChoosePicture() {
  const QString chosen = ChooseFile(this, msg::kMakerPictureDialogTitle,
                                    QFileInfo(PictureEdit->text()).path(), PictureFilter());
  if (chosen.isEmpty()) return;
  PictureEdit->setText(chosen);
  // setText does not emit editingFinished, so the new picture has to be read here.
  PictureChanged();
}

// Returns the present path on cancel, so the callers can set the result without a check. The
// dialog needs a non-const parent, hence the cast in a const method.
QString TfrmMakePuzzle::ChosenSound(const QString& now) const {
  const QString chosen = ChooseFile(const_cast<TfrmMakePuzzle*>(this), msg::kMakerSoundDialogTitle,
                                    QFileInfo(now).path(), Shown(msg::kMakerSoundFilter));
  return chosen.isEmpty() ? now : chosen;
}

void TfrmMakePuzzle::ChooseStartSound() {
  StartSoundEdit->setText(ChosenSound(StartSoundEdit->text()));
}

void TfrmMakePuzzle::ChooseEndSound() { EndSoundEdit->setText(ChosenSound(EndSoundEdit->text())); }

void TfrmMakePuzzle::ChooseFolder() {
  const QString chosen = QFileDialog::getExistingDirectory(
      this, Shown(msg::kMakerFolderDialogTitle), FolderEdit->text(),
      QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
  if (!chosen.isEmpty()) FolderEdit->setText(chosen);
}

void TfrmMakePuzzle::PictureChanged() {
  const QString path = PictureEdit->text();
  picture_refusal_.clear();
  if (path.isEmpty()) {
    picture_ = QImage();
  } else {
    try {
      picture_ = ReadPicture(path);
      if (NameEdit->text().isEmpty()) NameEdit->setText(QFileInfo(path).completeBaseName());
    } catch (const EPictureNotRead& failure) {
      picture_ = QImage();
      picture_refusal_ = PictureNotReadText(failure, path);
    }
  }
  Remake();
}

void TfrmMakePuzzle::Shuffle() {
  // Other edits keep the seed, so changing a text or a sound does not shuffle the preview anew.
  seed_ = QRandomGenerator::global()->generate();
  Remake();
}

void TfrmMakePuzzle::Remake() {
  const int side = PartsNumBox->value() * PartsStepBox->value();
  BoardSizeLabel->setText(
      Filled(msg::kMakerBoardSize, {std::to_string(side), std::to_string(side)}));
  puzzle_.reset();
  PreviewLabel->clear();
  if (!picture_.isNull()) {
    puzzle_ = MakePuzzle(picture_, {PartsNumBox->value(), PartsStepBox->value(), seed_});
    const QImage& board = puzzle_->scrambled;
    PreviewLabel->setPixmap(QPixmap::fromImage(
        side <= kPreviewSide ? board
                             : board.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation)));
  }
  ShuffleButton->setEnabled(puzzle_.has_value());
  const QString refusal = Refusal();
  // A label's change is not spoken by a screen reader; a new refusal is said as it appears.
  if (isVisible() && !refusal.isEmpty() && refusal != RefusalLabel->text()) spoken_.Speak(refusal);
  RefusalLabel->setText(refusal);
  MakeButton->setEnabled(refusal.isEmpty());
}

QString TfrmMakePuzzle::PictureRefusal() const {
  if (!picture_refusal_.isEmpty()) return picture_refusal_;
  return picture_.isNull() ? Shown(msg::kMakerNoPicture) : QString();
}

// An empty field means no sound and is no refusal. A path to a folder counts as missing, because
// isFile is true only for files and links to files.
QString TfrmMakePuzzle::SoundRefusal(const QLineEdit& edit, msg::TTextId moment) const {
  if (edit.text().isEmpty()) return {};
  if (!QFileInfo(edit.text()).isFile()) {
    return Filled(msg::kMakerSoundMissing, {std::string(msg::Text(moment)), Utf8(edit.text())});
  }
  try {
    CheckSoundPlays(edit.text().toStdString());
  } catch (const ESoundNotDecoded& failure) {
    return Filled(msg::kMakerSoundNotPlayable,
                  {std::string(msg::Text(moment)), Utf8(edit.text()), failure.Reason()});
  }
  return {};
}

// The order of the list is the order of importance: the player sees the first refusal that
// applies. The whole list is built before the loop, so both sounds are checked even when the
// picture is already refused.
QString TfrmMakePuzzle::Refusal() const {
  const QString name = NameEdit->text();
  // Asked anew each time, as the main window may have moved to a screen of another size since the
  // last check.
  const TBoardRoom room = room_();
  const QString refusals[] = {
      PictureRefusal(),
      BoardFitRefusal(PartsNumBox->value() * PartsStepBox->value(), room.around, room.area),
      TypedTextRefusal(StartTextEdit->toPlainText(), msg::kMakerMomentStart),
      TypedTextRefusal(EndTextEdit->toPlainText(), msg::kMakerMomentEnd),
      SoundRefusal(*StartSoundEdit, msg::kMakerMomentStart),
      SoundRefusal(*EndSoundEdit, msg::kMakerMomentEnd),
      name.isEmpty() ? Shown(msg::kMakerNoName) : QString(),
      NameRefused(name, HasEvents()) ? Filled(msg::kMakerBadName, {Utf8(name)}) : QString(),
  };
  for (const QString& refusal : refusals) {
    if (!refusal.isEmpty()) return refusal;
  }
  return {};
}

// Any one text or sound is enough. NameRefused is stricter then, because the copied files carry
// the set's name.
bool TfrmMakePuzzle::HasEvents() const {
  return !StartTextEdit->toPlainText().isEmpty() || !EndTextEdit->toPlainText().isEmpty() ||
         !StartSoundEdit->text().isEmpty() || !EndSoundEdit->text().isEmpty();
}

// The common path of the set without an extension: folder "/games" and name "sea" give
// "/games/sea". An absolute name would replace the folder in this join, but NameRefused turns away
// names with a slash.
std::filesystem::path TfrmMakePuzzle::Base() const {
  return std::filesystem::path(FolderEdit->text().toStdString()) / NameEdit->text().toStdString();
}

void TfrmMakePuzzle::MakeSet() {
  // Checked again although the button was enabled, because a sound file may have gone since the
  // last Remake. The test of puzzle_ also guards the dereference below.
  if (!Refusal().isEmpty() || !puzzle_) {
    Remake();  // shows why
    return;
  }
  const std::filesystem::path base = Base();
  TEventSources events;
  events.start_wav = StartSoundEdit->text().toStdString();
  events.end_wav = EndSoundEdit->text().toStdString();
  events.start_typed = StartTextEdit->toPlainText().toStdString();
  events.end_typed = EndTextEdit->toPlainText().toStdString();
  // Becomes Replace only after the player has agreed to it in the question below.
  TExistingSet existing = TExistingSet::Refuse;
  try {
    if (!FilesInTheWay(base, events, CheckSoundPlays).empty()) {
      QMessageBox question(QMessageBox::Question, Shown(msg::kApplicationTitle),
                           Filled(msg::kMakerReplaceSet, {Utf8(NameEdit->text())}),
                           QMessageBox::Yes | QMessageBox::No, this);
      question.button(QMessageBox::Yes)->setText(Shown(msg::kMakerReplaceButton));
      question.button(QMessageBox::No)->setText(Shown(msg::kMakerKeepButton));
      // Enter on the open question keeps the old set; replacing it takes a deliberate choice.
      question.setDefaultButton(QMessageBox::No);
      CentreOverMainWindow(question);
      if (ShowModal(question) != QMessageBox::Yes) return;
      existing = TExistingSet::Replace;
    }
    WritePuzzleSet(*puzzle_, base, events, existing, CheckSoundPlays);
  } catch (const ESetNotWritten& failure) {
    ReportException(EKovaError(SetNotWrittenText(failure)));
    // Some failures leave the new set in place. Those are reported, and the dialog still ends as a
    // success so that the set is opened.
    if (!failure.InPlace()) return;
  } catch (const EKovaError& failure) {
    ReportException(EKovaError({msg::kMakerRefused, {msg::Text(failure.Message())}}));
    return;
  }
  // Stored before accept() ends the modal loop, since the main window asks for the data file as
  // soon as it sees Accepted.
  made_ = SetFilePath(base, kDataFileExt);
  accept();
}

}  // namespace kova
