// The square copies, through the bitmaps' pixel memory a row or a block of pixels at a time.
#include "imaging/pixelcopy.h"

#include <algorithm>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/tbitmap.h"

namespace kova {

namespace {

// The turns move this many pixels at once, a row of a block this many pixels a side.
constexpr int kBlock = 4;

// Half-open ranges of square coordinates that both bitmaps have pixels for.
struct TSpan {
  int first;
  int last;  // one past
  bool Empty() const { return first >= last; }
  // The part that whole runs of kBlock fill, from the first on.
  TSpan Blocks() const { return {first, last - (last - first) % kBlock}; }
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

// The two bitmaps of one square copy and where the square lies in each; target pixels the source
// has none for are blanked at the start.
struct TSquares {
  TSquares(const QImage& source, int x0_, int y0_, QImage& target, int x1_, int y1_, int step_)
      : from(source), to(target), x0(x0_), y0(y0_), x1(x1_), y1(y1_), step(step_) {
    if (!from.Covers(x0, y0, step)) to.FillBlank(x1, y1, step);
  }
  TSource from;
  TTarget to;
  int x0, y0, x1, y1, step;
};

#ifdef __SSE2__
__m128i Load(const QRgb* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
void Store(QRgb* at, __m128i pixels) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), pixels); }
__m128i Reversed(__m128i pixels) { return _mm_shuffle_epi32(pixels, _MM_SHUFFLE(0, 1, 2, 3)); }
#endif

enum class TDirection { kCounterClockwise, kClockwise };

// A quarter turn: source row i becomes target column x1 + i read from the bottom up, or target
// column x1 + step - 1 - i read from the top down. Positions are offsets from the bitmaps' first
// pixels, held in members the pixel stores cannot alias.
template <TDirection kDirection>
class TQuarterTurn {
  static constexpr bool kClockwise = kDirection == TDirection::kClockwise;

 public:
  explicit TQuarterTurn(const TSquares& s)
      : in_(s.from.Row(0)),
        in_stride_(s.from.PixelStride()),
        in_origin_(s.y0 * in_stride_ + s.x0),
        out_(s.to.Row(0)),
        out_row_step_(kClockwise ? -1 : 1),
        out_col_step_(kClockwise ? s.to.PixelStride() : -s.to.PixelStride()),
        out_origin_(kClockwise ? s.y1 * s.to.PixelStride() + s.x1 + s.step - 1
                               : (s.y1 + s.step - 1) * s.to.PixelStride() + s.x1) {}

  void Pixels(TSpan i, TSpan j) const {
    for (int col = j.first; col < j.last; ++col) {
      for (int row = i.first; row < i.last; ++row) out_[Out(row, col)] = in_[In(row, col)];
    }
  }

#ifdef __SSE2__
  // Four source rows of four pixels at a time, turned in registers. Along a band of four source
  // rows the reads step a block right and the writes a block of target rows on, by pointers alone.
  void Blocks(TSpan i, TSpan j) const {
    const qsizetype out_block_step = kBlock * out_col_step_;
    for (int row = i.first; row < i.last; row += kBlock) {
      const int first = kClockwise ? row + kBlock - 1 : row;
      const qsizetype in_row_step = kClockwise ? -in_stride_ : in_stride_;
      const QRgb* in = in_ + In(first, j.first);
      QRgb* out = out_ + Out(first, j.first);
      for (int col = j.first; col < j.last; col += kBlock) {
        Block(in, in_row_step, out);
        in += kBlock;
        out += out_block_step;
      }
    }
  }
#endif

 private:
#ifdef __SSE2__
  // Clockwise, four pixels of a target row come from the source rows bottom-up: taking the rows
  // in that order turns the block with no shuffle of its own, and the leftmost lands first.
  void Block(const QRgb* in, qsizetype in_row_step, QRgb* out) const {
    const __m128i r0 = Load(in);
    const __m128i r1 = Load(in + in_row_step);
    const __m128i r2 = Load(in + 2 * in_row_step);
    const __m128i r3 = Load(in + 3 * in_row_step);
    const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpacklo_epi32(r2, r3);
    const __m128i t2 = _mm_unpackhi_epi32(r0, r1), t3 = _mm_unpackhi_epi32(r2, r3);
    Store(out, _mm_unpacklo_epi64(t0, t1));
    Store(out + out_col_step_, _mm_unpackhi_epi64(t0, t1));
    Store(out + 2 * out_col_step_, _mm_unpacklo_epi64(t2, t3));
    Store(out + 3 * out_col_step_, _mm_unpackhi_epi64(t2, t3));
  }
#endif

  qsizetype In(int row, int col) const { return in_origin_ + row * in_stride_ + col; }
  qsizetype Out(int row, int col) const {
    return out_origin_ + row * out_row_step_ + col * out_col_step_;
  }

  const QRgb* const in_;
  const qsizetype in_stride_;
  const qsizetype in_origin_;
  QRgb* const out_;
  const qsizetype out_row_step_;
  const qsizetype out_col_step_;
  const qsizetype out_origin_;
};

// Both quarter turns: whole blocks first, then the strips along the far edges that hold none.
template <TDirection kDirection>
void QuarterTurn(const TSquares& s, TSpan i, TSpan j) {
  if (i.Empty() || j.Empty()) return;
  const TQuarterTurn<kDirection> turn(s);
#ifdef __SSE2__
  turn.Blocks(i.Blocks(), j.Blocks());
  turn.Pixels({i.Blocks().last, i.last}, j);
  turn.Pixels(i.Blocks(), {j.Blocks().last, j.last});
#else
  turn.Pixels(i, j);
#endif
}

// One row of a half turn: the source row's pixels [u.first, u.last) land in reverse order, the
// first on `last_out`. Read forwards, which the cache fetches ahead for.
void ReverseRow(const QRgb* in, QRgb* last_out, TSpan u) {
  int du = u.first;
#ifdef __SSE2__
  for (; du < u.Blocks().last; du += kBlock) {
    Store(last_out - du - (kBlock - 1), Reversed(Load(in + du)));
  }
#endif
  for (; du < u.last; ++du) last_out[-du] = in[du];
}

}  // namespace

void CopySquare(const QImage& source, int x0, int y0, QImage& target, int x1, int y1, int step) {
  const TSquares s(source, x0, y0, target, x1, y1, step);
  const TSpan u{std::max({0, -x0, -x1}), std::min({step, s.from.Width() - x0, s.to.Width() - x1})};
  const TSpan v{std::max({0, -y0, -y1}),
                std::min({step, s.from.Height() - y0, s.to.Height() - y1})};
  if (u.Empty()) return;
  const auto row_bytes = static_cast<std::size_t>(u.last - u.first) * sizeof(QRgb);
  for (int dv = v.first; dv < v.last; ++dv) {
    std::memcpy(s.to.Row(y1 + dv) + x1 + u.first, s.from.Row(y0 + dv) + x0 + u.first, row_bytes);
  }
}

void CopyQuarterTurn(const QImage& source, int x0, int y0, QImage& target, int x1, int y1,
                     int step) {
  const TSquares s(source, x0, y0, target, x1, y1, step);
  // Source pixel (x0 + j, y0 + i) lands on (x1 + i, y1 + step - 1 - j).
  const TSpan i{std::max({0, -y0, -x1}), std::min({step, s.from.Height() - y0, s.to.Width() - x1})};
  const TSpan j{std::max({0, -x0, y1 + step - s.to.Height()}),
                std::min({step, s.from.Width() - x0, y1 + step})};
  QuarterTurn<TDirection::kCounterClockwise>(s, i, j);
}

void CopyThreeQuarterTurn(const QImage& source, int x0, int y0, QImage& target, int x1, int y1,
                          int step) {
  const TSquares s(source, x0, y0, target, x1, y1, step);
  // Source pixel (x0 + j, y0 + i) lands on (x1 + step - 1 - i, y1 + j).
  const TSpan i{std::max({0, -y0, x1 + step - s.to.Width()}),
                std::min({step, s.from.Height() - y0, x1 + step})};
  const TSpan j{std::max({0, -x0, -y1}), std::min({step, s.from.Width() - x0, s.to.Height() - y1})};
  QuarterTurn<TDirection::kClockwise>(s, i, j);
}

void CopyHalfTurn(const QImage& source, int x0, int y0, QImage& target, int x1, int y1, int step) {
  const TSquares s(source, x0, y0, target, x1, y1, step);
  const TSpan u{std::max({0, -x0, x1 + step - s.to.Width()}),
                std::min({step, s.from.Width() - x0, x1 + step})};
  const TSpan v{std::max({0, -y0, y1 + step - s.to.Height()}),
                std::min({step, s.from.Height() - y0, y1 + step})};
  if (u.Empty()) return;
  for (int dv = v.first; dv < v.last; ++dv) {
    ReverseRow(s.from.Row(y0 + dv) + x0, s.to.Row(y1 + step - 1 - dv) + x1 + step - 1, u);
  }
}

}  // namespace kova
