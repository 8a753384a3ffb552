// A bitmap in the one 32-bit pixel format every picture buffer shares, loadable from a picture
// file.
#pragma once

#include <QImage>
#include <filesystem>
#include <functional>
#include <string_view>

namespace kova {

inline constexpr QImage::Format kBitmapFormat = QImage::Format_RGB32;
// What a new bitmap or surface holds before anything is drawn on it.
inline constexpr QRgb kBlankPixel = 0xFFFFFFFF;

class TBitmap {
 public:
  TBitmap() = default;  // an empty picture, 0 x 0
  TBitmap(int width, int height);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // Makes a blank picture of this size; the old pixels are dropped. At the size it has, it keeps
  // its memory.
  void SetSize(int width, int height);

  // Replaces picture and size with the file's, into the memory it has when the sizes agree.
  // Throws EFOpenError or EInvalidGraphic; a file refused by its header leaves the bitmap as it
  // was, one the decoder gives up on leaves it empty. Whoever sees its bytes sees the whole file,
  // on another thread, and has seen it when this returns or throws.
  void LoadFromFile(const std::filesystem::path& name,
                    const std::function<void(std::string_view)>& seen = {});

  QImage& Image() { return image_; }
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

}  // namespace kova
