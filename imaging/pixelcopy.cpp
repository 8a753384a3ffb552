// The square copies, through the bitmaps' pixel memory a row or a block at a time.
#include "imaging/pixelcopy.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/tbitmap.h"

namespace kova {

namespace {

// A quarter turn moves blocks of this many pixels a side at once.
constexpr int kBlock = 4;
constexpr qsizetype kCacheLine = 64;
// How many rows ahead of the one being copied the source is fetched.
constexpr int kPrefetchRows = 4;

// Half-open ranges of square coordinates that both bitmaps have pixels for.
struct TSpan {
  int first;
  int last;  // one past
  bool Empty() const { return first >= last; }
};

QImage& Conformed(QImage& image) {
  if (image.format() != kBitmapFormat) image.convertTo(kBitmapFormat);
  return image;
}

// Rows of a bitmap in the shared format. Reading keeps a reference of its own, so a source of
// another format is read converted, and a source that is also the target is read as it was before
// the copy.
class TSource {
 public:
  explicit TSource(const QImage& image)
      : image_(image.format() == kBitmapFormat ? image : image.convertToFormat(kBitmapFormat)),
        base_(image_.constBits()),
        stride_(image_.bytesPerLine()) {}
  const QRgb* Row(int y) const { return reinterpret_cast<const QRgb*>(base_ + y * stride_); }
  qsizetype PixelStride() const { return stride_ / qsizetype{sizeof(QRgb)}; }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool Covers(int x0, int y0, int step) const {
    return x0 >= 0 && y0 >= 0 && x0 + step <= Width() && y0 + step <= Height();
  }
  // Asks for pixels [first, last) of row y ahead of use: the short rows of a square lie too far
  // apart for the cache to fetch them ahead by itself.
  void Prefetch(int y, int first, int last) const {
    if (y >= Height()) return;
    const auto* row = reinterpret_cast<const uchar*>(Row(y) + first);
    const auto bytes = static_cast<qsizetype>(last - first) * qsizetype{sizeof(QRgb)};
    for (qsizetype at = 0; at < bytes; at += kCacheLine) __builtin_prefetch(row + at);
  }

 private:
  const QImage image_;
  const uchar* base_;
  qsizetype stride_;
};

class TTarget {
 public:
  explicit TTarget(QImage& image)
      : image_(Conformed(image)), base_(image_.bits()), stride_(image_.bytesPerLine()) {}
  QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(base_ + y * stride_); }
  qsizetype PixelStride() const { return stride_ / qsizetype{sizeof(QRgb)}; }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  void FillBlank(int x1, int y1, int step) const {
    const int left = std::max(0, x1);
    const int right = std::min(Width(), x1 + step);
    if (left >= right) return;
    for (int y = std::max(0, y1); y < std::min(Height(), y1 + step); ++y) {
      std::fill(Row(y) + left, Row(y) + right, kBlankPixel);
    }
  }

 private:
  QImage& image_;
  uchar* base_;
  qsizetype stride_;
};

// The two bitmaps of one square copy, and where the square lies in each.
struct TSquares {
  TSquares(const QImage& source, int x0_, int y0_, QImage& target, int x1_, int y1_, int step_)
      : from(source), to(target), x0(x0_), y0(y0_), x1(x1_), y1(y1_), step(step_) {
    if (!from.Covers(x0, y0, step)) to.FillBlank(x1, y1, step);
  }
  TSource from;
  TTarget to;
  int x0, y0, x1, y1, step;
};

// A quarter turn counter-clockwise: source row i becomes target column x1 + i, read from the
// bottom up, so source pixel (x0 + j, y0 + i) lands on (x1 + i, y1 + step - 1 - j). Positions are
// kept as plain offsets in locals: a pixel store may alias any other memory, locals it cannot.
class TQuarterTurn {
 public:
  explicit TQuarterTurn(const TSquares& s)
      : in_(s.from.Row(0)),
        in_stride_(s.from.PixelStride()),
        in_origin_(s.y0 * in_stride_ + s.x0),
        out_(s.to.Row(0)),
        out_stride_(s.to.PixelStride()),
        out_origin_((s.y1 + s.step - 1) * out_stride_ + s.x1) {}

  void Pixels(TSpan i, TSpan j) const {
    for (int col = j.first; col < j.last; ++col) {
      for (int row = i.first; row < i.last; ++row) out_[Out(row, col)] = in_[In(row, col)];
    }
  }

#ifdef __SSE2__
  // Four source rows of four pixels at a time, turned in registers.
  void Blocks(TSpan i, TSpan j, const TSquares& s) const {
    const QRgb* const in = in_;
    QRgb* const out = out_;
    for (int row = i.first; row < i.last; row += kBlock) {
      for (int ahead = row + kBlock; ahead < row + kBlock + kPrefetchRows; ++ahead) {
        s.from.Prefetch(s.y0 + ahead, s.x0 + j.first, s.x0 + j.last);
      }
      for (int col = j.first; col < j.last; col += kBlock) {
        const __m128i r0 = Load(in + In(row, col)), r1 = Load(in + In(row + 1, col));
        const __m128i r2 = Load(in + In(row + 2, col)), r3 = Load(in + In(row + 3, col));
        const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpacklo_epi32(r2, r3);
        const __m128i t2 = _mm_unpackhi_epi32(r0, r1), t3 = _mm_unpackhi_epi32(r2, r3);
        Store(out + Out(row, col), _mm_unpacklo_epi64(t0, t1));
        Store(out + Out(row, col + 1), _mm_unpackhi_epi64(t0, t1));
        Store(out + Out(row, col + 2), _mm_unpacklo_epi64(t2, t3));
        Store(out + Out(row, col + 3), _mm_unpackhi_epi64(t2, t3));
      }
    }
  }
#endif

 private:
  qsizetype In(int row, int col) const { return in_origin_ + row * in_stride_ + col; }
  qsizetype Out(int row, int col) const { return out_origin_ - col * out_stride_ + row; }
#ifdef __SSE2__
  static __m128i Load(const QRgb* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  }
  static void Store(QRgb* at, __m128i pixels) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), pixels);
  }
#endif

  const QRgb* in_;
  qsizetype in_stride_;
  qsizetype in_origin_;
  QRgb* out_;
  qsizetype out_stride_;
  qsizetype out_origin_;
};

}  // namespace

void CopySquare(const QImage& source, int x0, int y0, QImage& target, int x1, int y1, int step) {
  const TSquares s(source, x0, y0, target, x1, y1, step);
  const TSpan u{std::max({0, -x0, -x1}), std::min({step, s.from.Width() - x0, s.to.Width() - x1})};
  const TSpan v{std::max({0, -y0, -y1}),
                std::min({step, s.from.Height() - y0, s.to.Height() - y1})};
  if (u.Empty()) return;
  const auto row_bytes = static_cast<std::size_t>(u.last - u.first) * sizeof(QRgb);
  for (int dv = v.first; dv < v.last; ++dv) {
    s.from.Prefetch(y0 + dv + kPrefetchRows, x0 + u.first, x0 + u.last);
    std::memcpy(s.to.Row(y1 + dv) + x1 + u.first, s.from.Row(y0 + dv) + x0 + u.first, row_bytes);
  }
}

void CopyQuarterTurn(const QImage& source, int x0, int y0, QImage& target, int x1, int y1,
                     int step) {
  const TSquares s(source, x0, y0, target, x1, y1, step);
  const TSpan i{std::max({0, -y0, -x1}), std::min({step, s.from.Height() - y0, s.to.Width() - x1})};
  const TSpan j{std::max({0, -x0, y1 + step - s.to.Height()}),
                std::min({step, s.from.Width() - x0, y1 + step})};
  if (i.Empty() || j.Empty()) return;
  const TQuarterTurn turn(s);
#ifdef __SSE2__
  // Whole blocks first, then the strips along the far edges that hold no whole block.
  const TSpan block_i{i.first, i.last - (i.last - i.first) % kBlock};
  const TSpan block_j{j.first, j.last - (j.last - j.first) % kBlock};
  turn.Blocks(block_i, block_j, s);
  turn.Pixels({block_i.last, i.last}, j);
  turn.Pixels(block_i, {block_j.last, j.last});
#else
  turn.Pixels(i, j);
#endif
}

void CopyHalfTurn(const QImage& source, int x0, int y0, QImage& target, int x1, int y1, int step) {
  const TSquares s(source, x0, y0, target, x1, y1, step);
  const TSpan u{std::max({0, -x0, x1 + step - s.to.Width()}),
                std::min({step, s.from.Width() - x0, x1 + step})};
  const TSpan v{std::max({0, -y0, y1 + step - s.to.Height()}),
                std::min({step, s.from.Height() - y0, y1 + step})};
  if (u.Empty()) return;
  for (int dv = v.first; dv < v.last; ++dv) {
    s.from.Prefetch(y0 + dv + kPrefetchRows, x0 + u.first, x0 + u.last);
    // Read forwards, which the cache fetches ahead for; written backwards.
    const QRgb* in = s.from.Row(y0 + dv) + x0;
    QRgb* out = s.to.Row(y1 + step - 1 - dv) + x1 + step - 1;
    for (int du = u.first; du < u.last; ++du) out[-du] = in[du];
  }
}

}  // namespace kova
