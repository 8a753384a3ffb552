// Where the media player sends its samples; the game uses the sound device, tests a stand-in.
#pragma once

#include <QObject>

#include "platform/pcmsound.h"

namespace kova {

class TAudioOutput : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Raises ENoSoundDevice when there is no device, EMCIDeviceError when it does not take this
  // format.
  virtual void CheckFormat(const TPcmFormat& format) = 0;
  // Plays the sound from its start in place of whatever plays. A start that fails plays nothing
  // and reports nothing.
  virtual void Start(const TPcmSound& sound) = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;

 Q_SIGNALS:
  // A started sound has played to its end, or its device has given up on it.
  void Finished();
};

}  // namespace kova
