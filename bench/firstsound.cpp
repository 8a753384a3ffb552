// The game's first sound, for sound_bench: opens and plays one sound file the way the start events
// do, after loading the sound module first when asked to, and says on its output when it opened.
#include <QCoreApplication>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/mediaplayer.h"
#include "platform/soundloader.h"

namespace {

// Long enough for the sound to reach the sink whatever the server's latency.
constexpr int kLingerMs = 3000;

}  // namespace

// firstsound FILE.wav [--preloaded]
int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  if (argc > 2 && std::strcmp(argv[2], "--preloaded") == 0 && !kova::LoadSoundModule()) return 1;
  kova::TMediaPlayer player;
  player.SetFileName(argv[1]);
  const auto opened = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("open %lld\n", static_cast<long long>(std::chrono::nanoseconds(opened).count()));
  std::fflush(stdout);
  player.Open();
  player.Play();
  QTimer::singleShot(kLingerMs, &app, &QCoreApplication::quit);
  return QCoreApplication::exec();
}
