// The message dialog's form, and the start and finish events that show their texts in it.
#include "forms/kovamem.h"

#include <span>
#include <utility>

#include "core/board.h"
#include "core/errors.h"
#include "core/eventnames.h"
#include "core/messages.h"
#include "forms/kovam.h"
#include "forms/soundswitch.h"
#include "platform/eventpath.h"
#include "platform/fileexists.h"
#include "platform/memotext.h"
#include "platform/modal.h"
#include "platform/reporter.h"
#include "play/puzzleevents.h"

namespace kova {

TdlgMemo* dlgMemo = nullptr;

namespace {
constexpr QSize kClientSize(225, 165);
constexpr QPoint kFirstPlace(256, 80);
constexpr QRgb kBackground = qRgb(0, 128, 192);
constexpr QRect kMemoRect(9, 4, 208, 117);
constexpr QRect kButtonRect(79, 130, 89, 31);
// The dialog opens this far right of the main window's frame.
constexpr int kGapRightOfMainWindow = 2;
}  // namespace

TdlgMemo::TdlgMemo()
    : TDialogForm(kClientSize, kBackground, [](const QSize&) { return kFirstPlace; }) {
  setWindowTitle(QString::fromUtf8(msg::Text(msg::kStartCaption)));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setGeometry(kMemoRect);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setPlainText(QString());
  // Tab moves on to the button, as a memo that does not want tabs does.
  Memo1->setTabChangesFocus(true);

  Button1 = new QPushButton(QString::fromUtf8(msg::Text(msg::kStartButtonText)), this);
  Button1->setGeometry(kButtonRect);
  Button1->setAutoDefault(false);
  Button1->setDefault(false);
  connect(Button1, &QPushButton::clicked, this, &TdlgMemo::Button1Click);

  setTabOrder(Memo1, Button1);
  move(kFirstPlace);
}

void TdlgMemo::Button1Click() { close(); }

namespace {

TMediaPlayer& Player() { return frmKOVAM->MediaPlayer1; }

std::filesystem::path EventFile(const std::string& name) {
  return ResolveEventName(name, EventFolder);
}

// A sound that fails is reported on its own, so that the events after it still run. A machine
// without sound stays so, so that is said once a run and not at every sound of every load.
template <typename Fn>
void ReportingSoundFailure(Fn&& command) {
  try {
    command();
  } catch (const ENoSoundDevice& error) {
    if (!std::exchange(no_sound_device_reported, true)) ReportException(error);
  } catch (const EMCIDeviceError& error) {
    ReportException(error);
  }
}

// Both events share the dialog, so its captions are set before every showing.
void ShowEventText(const std::filesystem::path& name, msg::TTextId caption,
                   msg::TTextId button_text) {
  dlgMemo->setWindowTitle(QString::fromUtf8(msg::Text(caption)));
  dlgMemo->Button1->setText(QString::fromUtf8(msg::Text(button_text)));
  dlgMemo->Memo1->setPlainText(QString::fromStdString(MemoDisplayText(LoadMemoLines(name))));
  // Only the left edge follows the main window: the top stays where the player left it.
  dlgMemo->SetLeft(frmKOVAM->Left() + frmKOVAM->Width() + kGapRightOfMainWindow);
  dlgMemo->KeepOnScreen();
  ShowModal(*dlgMemo);
}

void PlayStartSound() {
  if (!SoundOn()) return;
  const std::filesystem::path sound = EventFile(EventNames.start_wav);
  if (!FileExists(sound)) return;
  ReportingSoundFailure([&] {
    Player().SetFileName(sound);
    Player().Open();
    Player().SetWait(true);
    Player().Play();
  });
}

void ShowStartText() {
  const std::filesystem::path text = EventFile(EventNames.start_txt);
  if (FileExists(text)) ShowEventText(text, msg::kStartCaption, msg::kStartButtonText);
}

// The Wait set here belongs to the first completion's Play, which then holds until the end.
void ReadyFinishSound() {
  if (!SoundOn()) return;
  const std::filesystem::path sound = EventFile(EventNames.end_wav);
  if (!FileExists(sound)) return;
  ReportingSoundFailure([&] {
    Player().SetFileName(sound);
    Player().Open();
    Player().SetWait(true);
    end_wav_ready = true;
  });
}

void PlayFinishSound() {
  if (end_wav_ready) ReportingSoundFailure([] { Player().Play(); });
}

void ShowFinishText() {
  const std::filesystem::path text = EventFile(EventNames.end_txt);
  if (FileExists(text)) ShowEventText(text, msg::kFinishCaption, msg::kOkButtonText);
}

void RunEventStep(TEventStep step) {
  switch (step) {
    case TEventStep::ForgetFinishSound:
      end_wav_ready = false;
      break;
    case TEventStep::PlayStartSound:
      PlayStartSound();
      break;
    case TEventStep::ShowStartText:
      ShowStartText();
      break;
    case TEventStep::ReadyFinishSound:
      ReadyFinishSound();
      break;
    case TEventStep::PlayFinishSound:
      PlayFinishSound();
      break;
    case TEventStep::ShowFinishText:
      ShowFinishText();
      break;
  }
}

// A step that fails ends the run of steps there.
void RunEventSteps(std::span<const TEventStep> steps) {
  for (const TEventStep step : steps) RunEventStep(step);
}

}  // namespace

void RunStartEvents() { RunEventSteps(kStartEvents); }

void ReadyFinishEvents() { RunEventSteps(kContinueEvents); }

void RunFinishEvents() { RunEventSteps(kFinishEvents); }

void SoundSwitched() {
  if (!SoundOn()) {
    end_wav_ready = false;
    Player().Close();
  } else if (Board.load_count > 0) {
    RunEventStep(TEventStep::ReadyFinishSound);
  }
}

}  // namespace kova
