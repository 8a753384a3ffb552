// Decoding every WAV flavour of the era to 16-bit samples, and the open errors.
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstring>
#include <fstream>

#include "core/errors.h"
#include "platform/sounddecode.h"
#include "tests/platform/wavfixture.h"

namespace kova {
namespace {

// Maps a sine value of 1.0 to the 16-bit range, whose lowest sample is -32768.
constexpr double kFullScale = 32768.0;

// Root-mean-square distance from the ideal sine, as a share of its amplitude.
double RelativeError(const TPcmSound& sound, const test::TSine& sine) {
  // Samples are interleaved, so frame i of channel c sits at i * channels + c. The sound must hold
  // at least sine.frames frames, as nothing here checks its length; frames beyond that are
  // ignored.
  const auto* samples = reinterpret_cast<const qint16*>(sound.samples.constData());
  double sum = 0;
  for (sf_count_t i = 0; i < sine.frames; ++i) {
    for (int c = 0; c < sine.channels; ++c) {
      const double error = samples[i * sine.channels + c] - sine.At(i) * kFullScale;
      sum += error * error;
    }
  }
  // Dividing by the amplitude makes the result independent of loudness: 0.1 means an error of a
  // tenth of the sine's peak.
  return std::sqrt(sum / static_cast<double>(sine.frames * sine.channels)) /
         (sine.amplitude * kFullScale);
}

}  // namespace

// Each test writes a file into a temporary folder and decodes it by path, comparing either the
// samples with the sine they were made from or the error text with the expected message.
class SoundDecodeTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void decodesEachFlavour_data() {
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("tolerance");
    // Lossy codecs get the error their step size allows; lossless ones only rounding.
    QTest::newRow("16-bit PCM") << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 22050 << 2 << 1e-4;
    QTest::newRow("8-bit PCM") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 11025 << 1 << 0.01;
    QTest::newRow("IMA ADPCM") << (SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM) << 8000 << 1 << 0.1;
    QTest::newRow("MS ADPCM") << (SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM) << 8000 << 2 << 0.1;
    QTest::newRow("u-law") << (SF_FORMAT_WAV | SF_FORMAT_ULAW) << 8000 << 1 << 0.03;
    QTest::newRow("A-law") << (SF_FORMAT_WAV | SF_FORMAT_ALAW) << 8000 << 1 << 0.03;
    // Floating-point samples must come out at the scale they were written in; stretching them to
    // full volume would exceed the tolerance.
    QTest::newRow("float, kept at its level")
        << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 44100 << 1 << 1e-4;
  }
  void decodesEachFlavour() {
    QFETCH(int, format);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(double, tolerance);
    QTemporaryDir dir;
    const std::filesystem::path path = dir.filePath("a.wav").toStdString();
    const test::TSine sine{.sample_rate = rate, .channels = channels};
    test::WriteSineFile(path, format, sine);

    const TPcmSound sound = DecodeSoundFile(path);
    QCOMPARE(sound.format, (TPcmFormat{rate, channels}));
    // ADPCM fills its last block, so a few frames of silence may follow.
    QVERIFY2(sound.Frames() >= sine.frames, qPrintable(QString::number(sound.Frames())));
    // Runs after the length check, because the comparison reads sine.frames frames without looking
    // at how many there are.
    QVERIFY2(RelativeError(sound, sine) < tolerance,
             qPrintable(QString::number(RelativeError(sound, sine))));
  }

  void failsWithThePlayersText_data() {
    QTest::addColumn<QByteArray>("content");  // no file at all when null
    QTest::addColumn<QString>("message");     // %1 stands for the path
    QTest::newRow("missing") << QByteArray() << QStringLiteral("ファイル %1 は開けません");
    // The length is given because the text holds null bytes, and without it the array would end at
    // the first one.
    QTest::newRow("not a sound") << QByteArray("RIFF\x10\0\0\0TEXTnot a wave", 20)
                                 << QStringLiteral("このファイルは再生できません");
    // Empty but not null, so a file of no bytes is made, unlike in the "missing" row.
    QTest::newRow("empty") << QByteArray("") << QStringLiteral("このファイルは再生できません");
  }
  void failsWithThePlayersText() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath("b.wav");
    // The stream is a temporary that closes at the end of the statement, so the bytes are on file
    // before decoding starts.
    if (!content.isNull())
      std::ofstream(path.toStdString(), std::ios::binary) << content.toStdString();
    try {
      DecodeSoundFile(path.toStdString());
      // Reached when nothing was thrown, so a decoder that returns a sound for a bad file fails
      // the test.
      QFAIL("decoded");
    } catch (const EMCIDeviceError& error) {
      // The message is read as UTF-8, and the path takes the place of %1 in rows that have it; the
      // others compare as they stand.
      QCOMPARE(QString::fromUtf8(error.what()), message.replace(QStringLiteral("%1"), path));
    }
  }
};

}  // namespace kova

QTEST_GUILESS_MAIN(kova::SoundDecodeTest)
#include "sounddecode_test.moc"
