// Start-up to a mapped window, and peak memory, of the game against a bare Qt window with its title
// and menu and against a small GTK puzzle game, each spawned on a private X desktop; and the
// game started on the largest puzzle, to the first frame that shows it, with its peak memory.
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/largestpuzzle.h"
#include "bench/targets.h"
#include "tests/e2e/desktop.h"

namespace kova {

namespace {

// Sixteen shifts rows of picture tiles, the nearest of Tatham's puzzles to ours.
constexpr char kGtkPuzzle[] = "/usr/games/sgt-sixteen";
constexpr char kGtkPuzzleTitle[] = "Sixteen";
// The bare window has the game's title: only one of them runs at a time.
constexpr char kGameTitle[] = "KOVA100";
constexpr int kRepetitions = 5;
constexpr auto kPoll = std::chrono::milliseconds(1);
constexpr auto kShowTimeout = std::chrono::seconds(15);
// Lets the first frame be drawn before the peak is read, so both programs pay for it.
constexpr auto kSettle = std::chrono::milliseconds(300);
constexpr int kKillTimeoutMs = 5000;
// Enough 32-bit units for every client of a fresh desktop, and for any title.
constexpr std::uint32_t kClientListLongs = 1024;
constexpr std::uint32_t kNameLongs = 256;
constexpr double kKibPerMib = 1024.0;
constexpr double kBytesPerMib = 1024.0 * 1024.0;
constexpr double kBytesPerPixel = 4;
// The board surface, a side of pixels.
constexpr double kSurfaceSide = 1010;
// Start-up may take this much longer than the bare window's, and at most as long as the GTK game's.
constexpr double kStartUpTarget = 1.1;
constexpr double kGtkTarget = 1.0;
// Start-up in English may take this much longer than in Japanese, and this much more memory.
constexpr double kEnglishTarget = 1.05;
constexpr double kEnglishMemoryTarget = 1.0;
// Peak memory at start may exceed the bare window's by this much.
constexpr double kStartMemoryTarget = 3.0;
// After the largest load: the board surface, the solved picture and one more picture of its size.
constexpr double kLoadedMemoryTarget =
    (kSurfaceSide * kSurfaceSide + 2.0 * bench::kLargestSide * bench::kLargestSide) *
    kBytesPerPixel / kBytesPerMib;

// A pixel of a true-colour window as the X server gives it: 0x00RRGGBB in 32 bits.
constexpr std::uint8_t kTrueColourDepth = 24;
constexpr std::uint32_t kRgbBits = 0xFFFFFF;
// How many times the column's length to look down for it.
constexpr std::size_t kColumnSearchRows = 2;

// Replies from xcb are malloc'ed and freed by the caller.
struct TFree {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename T>
using TReply = std::unique_ptr<T, TFree>;

// Asks the X server directly, without a process per look, so a poll costs well under a
// millisecond.
class TWindowWatch {
 public:
  explicit TWindowWatch(const QString& display)
      : connection_(xcb_connect(display.toUtf8().constData(), nullptr)) {
    if (xcb_connection_has_error(connection_) != 0) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    client_list_ = Atom("_NET_CLIENT_LIST");
    wm_name_ = Atom("_NET_WM_NAME");
    utf8_string_ = Atom("UTF8_STRING");
  }
  ~TWindowWatch() { xcb_disconnect(connection_); }
  TWindowWatch(const TWindowWatch&) = delete;
  TWindowWatch& operator=(const TWindowWatch&) = delete;

  bool Connected() const { return xcb_connection_has_error(connection_) == 0; }

  // Whether a window the window manager manages, with `title` in its name, is mapped.
  bool IsShown(const QByteArray& title) const { return Find(title, 0) != XCB_WINDOW_NONE; }

  // Whether the window titled `title` shows `column` top to bottom somewhere down its pixel
  // column x: the frame that shows the picture has been drawn.
  bool ShowsColumn(const QByteArray& title, int x, const std::vector<QRgb>& column) const {
    const xcb_window_t window = Find(title, x + 1);
    if (window == XCB_WINDOW_NONE) return false;
    // The server gives only pixels that lie on the screen, and a window as tall as the largest
    // board runs off it: the top strip, above which only the menu lies, is enough.
    const auto rows_asked = static_cast<std::uint16_t>(kColumnSearchRows * column.size());
    const TReply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(connection_,
                            xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                          static_cast<std::int16_t>(x), 0, 1, rows_asked, ~0U),
                            nullptr));
    if (!image || image->depth != kTrueColourDepth) return false;
    const auto* shown = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    const auto rows =
        static_cast<std::size_t>(xcb_get_image_data_length(image.get())) / sizeof(std::uint32_t);
    for (std::size_t top = 0; top + column.size() <= rows; ++top) {
      if (std::equal(column.begin(), column.end(), shown + top, SameColour)) return true;
    }
    return false;
  }

 private:
  xcb_atom_t Atom(const char* name) const {
    const auto cookie =
        xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const TReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection_, cookie, nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  TReply<xcb_get_property_reply_t> Property(xcb_window_t window, xcb_atom_t property,
                                            xcb_atom_t type, std::uint32_t longs) const {
    const auto cookie = xcb_get_property(connection_, 0, window, property, type, 0, longs);
    return TReply<xcb_get_property_reply_t>(xcb_get_property_reply(connection_, cookie, nullptr));
  }

  std::vector<xcb_window_t> ClientList() const {
    const auto reply = Property(root_, client_list_, XCB_ATOM_WINDOW, kClientListLongs);
    if (!reply) return {};
    const auto* first = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    const auto count =
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) / sizeof(xcb_window_t);
    return {first, first + count};
  }

  QByteArray Name(xcb_window_t window) const {
    const auto reply = Property(window, wm_name_, utf8_string_, kNameLongs);
    if (!reply) return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            xcb_get_property_value_length(reply.get())};
  }

  xcb_window_t Find(const QByteArray& title, int min_width) const {
    for (const xcb_window_t window : ClientList()) {
      if (Name(window).contains(title) && IsViewable(window) && Width(window) >= min_width) {
        return window;
      }
    }
    return XCB_WINDOW_NONE;
  }

  static bool SameColour(QRgb expected, std::uint32_t shown) {
    return (expected & kRgbBits) == (shown & kRgbBits);
  }

  int Width(xcb_window_t window) const {
    const TReply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    return reply ? reply->width : 0;
  }

  bool IsViewable(xcb_window_t window) const {
    const TReply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        connection_, xcb_get_window_attributes(connection_, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  xcb_connection_t* connection_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
  xcb_atom_t client_list_ = XCB_ATOM_NONE;
  xcb_atom_t wm_name_ = XCB_ATOM_NONE;
  xcb_atom_t utf8_string_ = XCB_ATOM_NONE;
};

// Made by RunBenchmarks for the whole run.
const e2e::TDesktop* desktop = nullptr;
const TWindowWatch* watch = nullptr;

template <typename Seen>
bool WaitUntil(Seen seen) {
  const auto deadline = std::chrono::steady_clock::now() + kShowTimeout;
  while (!seen()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

bool WaitUntilShown(const QByteArray& title, bool shown) {
  return WaitUntil([&] { return watch->IsShown(title) == shown; });
}

// The most resident memory the process has had, in KiB, or nothing once it is gone.
std::optional<double> PeakKib(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
  // A line such as "VmHWM:\t   52344 kB".
  for (const QByteArray& line : status.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() > 1 && fields[0] == "VmHWM:") return fields[1].toDouble();
  }
  return std::nullopt;
}

void StopProgram(QProcess& program) {
  program.kill();
  program.waitForFinished(kKillTimeoutMs);
}

// Spawns `path` with `arguments` until `started` says so, each time with settings, state and data
// folders of its own, never the player's, and the desktop's locale or `lang`; the time is to that
// moment, the peak is read once the first frame has been drawn.
void StartAndMeasure(benchmark::State& state, const char* path, const char* title,
                     const QStringList& arguments, const std::function<bool()>& started,
                     const QString& lang = {}) {
  if (!desktop->Ready() || !watch->Connected()) {
    state.SkipWithError("Xvfb and openbox did not start");
    return;
  }
  if (!QFileInfo(QString::fromUtf8(path)).isExecutable()) {
    state.SkipWithError((std::string(path) + " is missing: apt-get install sgt-puzzles").c_str());
    return;
  }
  double peak_kib_total = 0;
  for (auto _ : state) {
    const QTemporaryDir folders;
    QProcessEnvironment environment = desktop->Environment();
    for (const char* home : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME"}) {
      const QString folder = QDir(folders.path()).filePath(QString::fromUtf8(home));
      QDir().mkpath(folder);
      environment.insert(QString::fromUtf8(home), folder);
    }
    if (!lang.isEmpty()) {
      for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
      environment.insert(QStringLiteral("LANG"), lang);
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    const auto spawned = std::chrono::steady_clock::now();
    program.start(QString::fromUtf8(path), arguments);
    const bool shown = WaitUntil(started);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - spawned).count());

    std::this_thread::sleep_for(kSettle);
    const std::optional<double> peak = PeakKib(program.processId());
    StopProgram(program);
    if (!shown || !peak) {
      state.SkipWithError((std::string(path) + " showed no window titled " + title).c_str());
      break;
    }
    peak_kib_total += *peak;
    // Its window must be gone, or the next start would find it at once.
    if (!WaitUntilShown(title, false)) {
      state.SkipWithError("a killed program's window stayed on the desktop");
      break;
    }
  }
  state.counters["peak_MiB"] =
      benchmark::Counter(peak_kib_total / kKibPerMib, benchmark::Counter::kAvgIterations);
}

// Started once its window is mapped.
void BM_StartUp(benchmark::State& state, const char* path, const char* title) {
  StartAndMeasure(state, path, title, {}, [title] { return watch->IsShown(title); });
}
BENCHMARK_CAPTURE(BM_StartUp, bare_qt_window, BARE_WINDOW_BINARY, kGameTitle)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, kova100, KOVA100_BINARY, kGameTitle)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The game in English, beside the Japanese of the test desktop's C locale above.
void BM_StartUpInEnglish(benchmark::State& state) {
  StartAndMeasure(
      state, KOVA100_BINARY, kGameTitle, {}, [] { return watch->IsShown(kGameTitle); },
      QStringLiteral("en_US.UTF-8"));
}
BENCHMARK(BM_StartUpInEnglish)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUp, gtk_sixteen, kGtkPuzzle, kGtkPuzzleTitle)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Made by RunBenchmarks for the whole run.
const bench::TLargestPuzzle* largest = nullptr;

// The game started on the largest puzzle, until the first frame that shows its picture.
void BM_StartUpLoadingTheLargest(benchmark::State& state) {
  StartAndMeasure(state, KOVA100_BINARY, kGameTitle,
                  {QString::fromStdString(largest->DataFile().string())}, [] {
                    return watch->ShowsColumn(kGameTitle, bench::kLargestSide / 2,
                                              largest->MiddleColumn());
                  });
}
BENCHMARK(BM_StartUpLoadingTheLargest)
    ->Iterations(1)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void PrintTargets(const bench::TTargetReporter& reporter) {
  const auto time = [&](const char* name) { return reporter.Time(std::string(name) + "_median"); };
  const auto peak = [&](const char* name) {
    return reporter.Counter(std::string(name) + "_median", "peak_MiB");
  };
  bench::PrintRatio("start-up to a visible window vs a bare Qt window", time("BM_StartUp/kova100"),
                    time("BM_StartUp/bare_qt_window"), "ms", kStartUpTarget);
  bench::PrintRatio("start-up to a visible window vs the GTK game", time("BM_StartUp/kova100"),
                    time("BM_StartUp/gtk_sixteen"), "ms", kGtkTarget);
  bench::PrintRatio("start-up in English vs in Japanese", time("BM_StartUpInEnglish"),
                    time("BM_StartUp/kova100"), "ms", kEnglishTarget);
  bench::PrintExcess("peak memory at start in English vs in Japanese", peak("BM_StartUpInEnglish"),
                     peak("BM_StartUp/kova100"), "MiB", kEnglishMemoryTarget);
  bench::PrintExcess("peak memory at start vs a bare Qt window", peak("BM_StartUp/kova100"),
                     peak("BM_StartUp/bare_qt_window"), "MiB", kStartMemoryTarget);
  bench::PrintExcess("peak memory after loading the largest puzzle vs at start",
                     peak("BM_StartUpLoadingTheLargest"), peak("BM_StartUp/kova100"), "MiB",
                     kLoadedMemoryTarget);
}

}  // namespace

// One desktop for the whole run, since starting it is no part of either program's start-up.
void RunBenchmarks(int& argc, char** argv) {
  const e2e::TDesktop private_desktop;
  desktop = &private_desktop;
  const TWindowWatch window_watch(private_desktop.Display());
  watch = &window_watch;
  const bench::TLargestPuzzle largest_puzzle;
  largest = &largest_puzzle;
  bench::TTargetReporter reporter;
  bench::RunWithTargets(argc, argv, reporter);
  PrintTargets(reporter);
  largest = nullptr;
  watch = nullptr;
  desktop = nullptr;
}

}  // namespace kova

int main(int argc, char** argv) {
  // The processes this run starts need an application object; it shows nothing itself.
  QCoreApplication app(argc, argv);
  kova::RunBenchmarks(argc, argv);
  return 0;
}
