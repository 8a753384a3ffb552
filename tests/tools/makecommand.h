// The kova100-make command run as a user would, in a folder of its own with a picture in it.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace kova {

inline constexpr int kExitFileError = 1;
inline constexpr int kExitBadArguments = 2;

struct TRun {
  int exit_code;
  QString out;
  QString err;
};

// Every entry under the folder with its bytes ("/" for a folder).
inline std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = std::filesystem::relative(entry.path(), folder).string();
    if (entry.is_directory()) {
      contents[name] = "/";
    } else {
      std::ifstream in(entry.path(), std::ios::binary);
      contents[name] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
  }
  return contents;
}

class MakeCommandTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    picture_ = QImage(40, 24, QImage::Format_RGB32);
    for (int y = 0; y < picture_.height(); ++y) {
      for (int x = 0; x < picture_.width(); ++x) picture_.setPixel(x, y, qRgb(x * 6, y * 9, 40));
    }
    ASSERT_TRUE(picture_.save(Path("pic.png")));
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  // in_child runs in the command's process just before it starts.
  TRun Make(const QStringList& arguments, const std::function<void()>& in_child = {}) const {
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    if (in_child) process.setChildProcessModifier(in_child);
    process.start(QStringLiteral(KOVA_MAKE_BINARY), arguments);
    EXPECT_TRUE(process.waitForFinished());
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }

  QTemporaryDir dir_;
  QImage picture_;
};

}  // namespace kova
