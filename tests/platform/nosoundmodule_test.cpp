// A game installed without its sound module: it plays nothing and says so as with no sound device.
#include <QTemporaryDir>
#include <QTest>

#include "core/errors.h"
#include "platform/mediaplayer.h"
#include "tests/core/raised.h"
#include "tests/platform/wavfixture.h"

namespace kova {

class NoSoundModuleTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Built in a folder of its own, where no module lies: a sound that would play elsewhere fails
  // as without a device, even with a sound server answering, and nothing is held open.
  void openFailsAsWithoutADevice() {
    const QTemporaryDir dir;
    const std::filesystem::path wav = dir.filePath(QStringLiteral("a.wav")).toStdString();
    test::WriteSineFile(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, {});
    TMediaPlayer player;
    player.SetFileName(wav);
    QCOMPARE(testing::Raised<ENoSoundDevice>([&] { player.Open(); }),
             std::optional<std::string>("サウンド出力デバイスがありません"));
    QCOMPARE(testing::Raised<EMCIDeviceError>([&] { player.Play(); }),
             std::optional<std::string>("MCI デバイスがありません"));
  }
};

}  // namespace kova

QTEST_GUILESS_MAIN(kova::NoSoundModuleTest)
#include "nosoundmodule_test.moc"
