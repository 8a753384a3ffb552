// The desktop's shared thumbnail cache ($XDG_CACHE_HOME/thumbnails), read and written as the
// freedesktop thumbnail standard lays it out, so file managers and the game share thumbnails.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

namespace kova {

// The standard's two sizes: the longer side of a thumbnail at most this many pixels.
enum class TThumbSize { Normal = 128, Large = 256 };

// $XDG_CACHE_HOME/thumbnails/normal or large, by default under ~/.cache.
std::filesystem::path ThumbnailFolder(TThumbSize size);
// The file's absolute file:// URI, as the thumbnail's name and Thumb::URI give it.
QString ThumbnailUri(const std::filesystem::path& file);
// The folder's file named by the MD5 of that URI, in hexadecimal, with ".png".
std::filesystem::path ThumbnailPathOf(const std::filesystem::path& file, TThumbSize size);

// The picture scaled to fit the size (never enlarged), tagged with Thumb::URI, Thumb::MTime and
// Thumb::Size of the file, and with the times of the other files it was made from, so that a
// change of any of them makes it stale.
QImage TaggedThumbnail(const QImage& picture, int longest_side, const std::filesystem::path& file,
                       const std::vector<std::filesystem::path>& made_from = {});

// The thumbnail of the file: the cached one when its tags still fit the file and those it was
// made from, else one made by render (null when the file cannot be shown), scaled and stored in
// the cache whole or not at all. Null when render gives nothing.
QImage ThumbnailOf(const std::filesystem::path& file, TThumbSize size,
                   const std::vector<std::filesystem::path>& made_from,
                   const std::function<QImage()>& render);

}  // namespace kova
