#include "engine/render/CanvasBlend.h"
#include "engine/render/CanvasTriangle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::canvas {

namespace {

static_assert(std::endian::native == std::endian::little, "texels are read as words");

// A texel (red and blue in one word, green in another, both in the canvas's A, R, G, B places)
// of alpha 1 to 255 over a canvas pixel, as SDL blends a plain picture: 256ths, two channels a
// word.
inline void blendOver(uint32_t& d, uint32_t rb, uint32_t g, uint32_t alpha) {
  if (alpha == 255) {
    d = 0xff000000u | rb | g;
    return;
  }
  const uint32_t dalpha = d >> 24;
  uint32_t d1 = d & 0xff00ff;
  d1 = (d1 + ((rb - d1) * alpha >> 8)) & 0xff00ff;
  uint32_t d2 = d & 0xff00;
  d2 = (d2 + ((g - d2) * alpha >> 8)) & 0xff00;
  d = d1 | d2 | ((alpha + (dalpha * (alpha ^ 0xFF) >> 8)) << 24);
}

// A tinted or faded texel over the canvas, SDL's way: each channel times its tint and the
// alpha times the fade, whole divisions by 255; then the colour premultiplied by that alpha,
// and the canvas kept by what the alpha leaves (an alpha of 0 keeps it as it is).
//   c' = c * tint / 255     a' = a * fade / 255
//   out = c' * a' / 255 + canvas * (255 - a') / 255      alpha: a' + canvas * (255 - a') / 255
// The division is exact as (x + 1 + (x >> 8)) >> 8 for any x up to 255 * 255.
inline uint32_t divide255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

void copyRowTintedScalar(const Tint& tint, const uint8_t* texels, uint32_t* out, int count) {
  for (int i = 0; i < count; ++i) {
    const uint8_t* p = texels + static_cast<size_t>(i) * 4;
    const uint32_t alpha = divide255(p[3] * uint32_t{tint.a});
    if (alpha == 0) continue;
    const uint32_t keep = 255 - alpha;
    const uint32_t d = out[i];
    auto channel = [&](uint32_t c, uint32_t t, int shift) {
      return (divide255(divide255(c * t) * alpha) + divide255(((d >> shift) & 0xff) * keep)) << shift;
    };
    out[i] = ((alpha + divide255((d >> 24) * keep)) << 24) | channel(p[0], tint.r, 16) |
             channel(p[1], tint.g, 8) | channel(p[2], tint.b, 0);
  }
}

#if defined(__SSE2__)
// Four texels at a time in 16-bit lanes: the same sums, no branch (an alpha of 0 or 255 comes
// out of them exactly).
inline __m128i divide255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two texels (R, G, B, A lanes) over two canvas pixels (B, G, R, A lanes, the canvas's byte
// order); tint is in the canvas's order.
inline __m128i blendTwo(__m128i texels, __m128i canvas, __m128i tint) {
  const __m128i rgbaToBgra = _mm_shufflehi_epi16(_mm_shufflelo_epi16(texels, _MM_SHUFFLE(3, 0, 1, 2)), _MM_SHUFFLE(3, 0, 1, 2));
  const __m128i tinted = divide255(_mm_mullo_epi16(rgbaToBgra, tint));
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(tinted, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
  // The colour is premultiplied by the alpha, the alpha itself left whole (times 255 / 255).
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i by = _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, _mm_set1_epi16(255)));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(divide255(_mm_mullo_epi16(tinted, by)), divide255(_mm_mullo_epi16(canvas, keep)));
}
#endif

struct Span {
  uint32_t* out;
  int count;
  int32_t u, v, du, dv;  // 16.16 texel coordinates at the first pixel and their steps
};

#if defined(__SSE2__)
// x * a for each 32-bit lane, a below 2^16 in both halves of its lane (SSE2 multiplies only
// 16-bit lanes): the low halves' products, plus their high halves moved up.
inline __m128i multiplyLanes(__m128i x, __m128i a) {
  return _mm_add_epi32(_mm_mullo_epi16(x, a), _mm_slli_epi32(_mm_mulhi_epu16(x, a), 16));
}

// blendOver for four texels (R, G, B, A words) over four canvas pixels, tinted first when asked:
// the same sums in 32-bit lanes, the three cases picked by masks.
template <bool Tinted>
[[gnu::always_inline]] inline __m128i blendFour(__m128i p, __m128i d, __m128i fade, __m128i tintRb, __m128i tintG) {
  const __m128i byte = _mm_set1_epi32(0xff);
  __m128i alpha = _mm_srli_epi32(p, 24);
  alpha = divide255(_mm_mullo_epi16(alpha, fade));  // a fade of 255 keeps it as it is
  __m128i rb = _mm_or_si128(_mm_slli_epi32(_mm_and_si128(p, byte), 16), _mm_and_si128(_mm_srli_epi32(p, 16), byte));
  __m128i g = _mm_and_si128(p, _mm_set1_epi32(0xff00));
  if constexpr (Tinted) {
    rb = divide255(_mm_mullo_epi16(rb, tintRb));
    g = _mm_slli_epi32(divide255(_mm_mullo_epi16(_mm_srli_epi32(g, 8), tintG)), 8);
  }
  const __m128i opaque = _mm_or_si128(_mm_set1_epi32(static_cast<int>(0xff000000u)), _mm_or_si128(rb, g));
  const __m128i alpha2 = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
  const __m128i rbMask = _mm_set1_epi32(0xff00ff), gMask = _mm_set1_epi32(0xff00);
  __m128i d1 = _mm_and_si128(d, rbMask);
  d1 = _mm_and_si128(_mm_add_epi32(d1, _mm_srli_epi32(multiplyLanes(_mm_sub_epi32(rb, d1), alpha2), 8)), rbMask);
  __m128i d2 = _mm_and_si128(d, gMask);
  d2 = _mm_and_si128(_mm_add_epi32(d2, _mm_srli_epi32(multiplyLanes(_mm_sub_epi32(g, d2), alpha2), 8)), gMask);
  const __m128i dalpha = _mm_srli_epi32(d, 24);
  const __m128i outAlpha = _mm_add_epi32(alpha, _mm_srli_epi32(_mm_mullo_epi16(dalpha, _mm_xor_si128(alpha, byte)), 8));
  const __m128i blended = _mm_or_si128(_mm_or_si128(d1, d2), _mm_slli_epi32(outAlpha, 24));
  const __m128i isOpaque = _mm_cmpeq_epi32(alpha, byte);
  const __m128i isClear = _mm_cmpeq_epi32(alpha, _mm_setzero_si128());
  const __m128i drawn = _mm_or_si128(_mm_and_si128(isOpaque, opaque), _mm_andnot_si128(isOpaque, blended));
  return _mm_or_si128(_mm_and_si128(isClear, d), _mm_andnot_si128(isClear, drawn));
}
#endif

// One row of the quad. Tinted multiplies the texels by the colour (left out for white, the usual).
template <bool Tinted>
void blendSpan(const AffineQuad& q, const Span& span, int uMin, int uMax, int vMin, int vMax) {
  const uint32_t qa = q.a, qr = q.r, qg = q.g, qb = q.b;
  int32_t u = span.u, v = span.v;
  auto texel = [&] {
    const int tu = std::clamp(u >> 16, uMin, uMax);
    const int tv = std::clamp(v >> 16, vMin, vMax);
    uint32_t p;  // R, G, B, A bytes in memory
    std::memcpy(&p, q.texels + static_cast<size_t>(tv) * q.texPitch + static_cast<size_t>(tu) * 4, 4);
    u += span.du;
    v += span.dv;
    return p;
  };
  int i = 0;
#if defined(__SSE2__)
  const __m128i fade = _mm_set1_epi32(static_cast<int>(qa));
  const __m128i tintRb = _mm_set1_epi32(static_cast<int>((qr << 16) | qb));
  const __m128i tintG = _mm_set1_epi32(static_cast<int>(qg));
  for (; i + 4 <= span.count; i += 4) {
    // Gathered into a register one by one (read back from memory as one, they would stall).
    const uint32_t p0 = texel(), p1 = texel(), p2 = texel(), p3 = texel();
    const __m128i four = _mm_setr_epi32(static_cast<int>(p0), static_cast<int>(p1), static_cast<int>(p2), static_cast<int>(p3));
    auto* out = reinterpret_cast<__m128i*>(span.out + i);
    _mm_storeu_si128(out, blendFour<Tinted>(four, _mm_loadu_si128(out), fade, tintRb, tintG));
  }
#endif
  for (; i < span.count; ++i) {
    const uint32_t p = texel();
    uint32_t alpha = p >> 24;
    if (qa != 255) alpha = alpha * qa / 255;
    if (alpha == 0) continue;
    // To the canvas's A, R, G, B order.
    uint32_t rb = ((p & 0xff) << 16) | ((p >> 16) & 0xff);
    uint32_t g = p & 0xff00;
    if constexpr (Tinted) {
      rb = (((rb >> 16) * qr / 255) << 16) | ((rb & 0xff) * qb / 255);
      g = (((g >> 8) * qg / 255) << 8);
    }
    blendOver(span.out[i], rb, g, alpha);
  }
}

}  // namespace

// One row of an unscaled copy, blended over the ARGB8888 canvas exactly as SDL's software
// renderer blends it, so that a frame comes out the same to the bit whichever draws it. A plain
// picture blends straight; a tinted or faded one is tinted, premultiplied and blended with SDL's
// whole divisions by 255.
void copyRowPlain(const uint8_t* texels, uint32_t* out, int count) {
  int i = 0;
#if defined(__SSE2__)
  // Four at a time: blendFour with no fade and no tint is blendOver to the bit.
  const __m128i whole = _mm_set1_epi32(255), none = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + static_cast<size_t>(i) * 4));
    auto* row = reinterpret_cast<__m128i*>(out + i);
    _mm_storeu_si128(row, blendFour<false>(four, _mm_loadu_si128(row), whole, none, none));
  }
#endif
  for (; i < count; ++i) {
    uint32_t p;  // R, G, B, A bytes in memory
    std::memcpy(&p, texels + static_cast<size_t>(i) * 4, 4);
    const uint32_t alpha = p >> 24;
    if (alpha == 0) continue;
    blendOver(out[i], ((p & 0xff) << 16) | ((p >> 16) & 0xff), p & 0xff00, alpha);
  }
}

void copyRowTinted(const Tint& tint, const uint8_t* texels, uint32_t* out, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i lanes = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
  const __m128i zero = _mm_setzero_si128();
  for (; i + 4 <= count; i += 4) {
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + static_cast<size_t>(i) * 4));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
    const __m128i low = blendTwo(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(d, zero), lanes);
    const __m128i high = blendTwo(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(d, zero), lanes);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
  }
#endif
  copyRowTintedScalar(tint, texels + static_cast<size_t>(i) * 4, out + i, count - i);
}

// One row of an upright fill: the colour and the canvas each scaled by 256ths, two channels a
// word (an alpha of 255 covers, 0 leaves the canvas).
void fillRow(uint32_t* out, int count, const Tint& colour) {
  const uint32_t r = colour.r, g = colour.g, b = colour.b, a = colour.a;
  if (a == 0) return;
  if (a == 255) {
    std::fill(out, out + count, 0xff000000u | (r << 16) | (g << 8) | b);
    return;
  }
  const uint32_t keep = 255 - a;
  const uint32_t own = (((a * 255) >> 8) << 24) | (((r * a) >> 8) << 16) | (((g * a) >> 8) << 8) | ((b * a) >> 8);
  for (int i = 0; i < count; ++i) {
    const uint32_t d = out[i];
    out[i] = own + ((((d & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu) + ((((d >> 8) & 0x00ff00ffu) * keep) & 0xff00ff00u);
  }
}

void blendQuad(const AffineQuad& q, uint8_t* canvas, int canvasPitch, const Rect& clip) {
  const float e1x = q.x[1] - q.x[0], e1y = q.y[1] - q.y[0];
  const float e2x = q.x[3] - q.x[0], e2y = q.y[3] - q.y[0];
  const float det = e1x * e2y - e1y * e2x;
  if (std::fabs(det) < 1e-4f) return;
  // s and t (0..1 across the two edges) as linear functions of the canvas position.
  const float sx = e2y / det, sy = -e2x / det;
  const float tx = -e1y / det, ty = e1x / det;
  const float du1 = q.u[1] - q.u[0], dv1 = q.v[1] - q.v[0];
  const float du2 = q.u[3] - q.u[0], dv2 = q.v[3] - q.v[0];
  // Texels are kept inside the frame's own rectangle, so a neighbour in the sheet never shows.
  const int uMin = static_cast<int>(std::floor(std::min({q.u[0], q.u[1], q.u[2], q.u[3]})));
  const int vMin = static_cast<int>(std::floor(std::min({q.v[0], q.v[1], q.v[2], q.v[3]})));
  const int uMax = static_cast<int>(std::ceil(std::max({q.u[0], q.u[1], q.u[2], q.u[3]}))) - 1;
  const int vMax = static_cast<int>(std::ceil(std::max({q.v[0], q.v[1], q.v[2], q.v[3]}))) - 1;
  if (uMax < uMin || vMax < vMin) return;
  const float minY = std::min({q.y[0], q.y[1], q.y[2], q.y[3]});
  const float maxY = std::max({q.y[0], q.y[1], q.y[2], q.y[3]});
  const float minX = std::min({q.x[0], q.x[1], q.x[2], q.x[3]});
  const float maxX = std::max({q.x[0], q.x[1], q.x[2], q.x[3]});
  const int row0 = std::max(clip.y, static_cast<int>(std::floor(minY)));
  const int row1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(maxY)));
  const int col0 = std::max(clip.x, static_cast<int>(std::floor(minX)));
  const int col1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(maxX)));
  const bool white = q.r == 255 && q.g == 255 && q.b == 255;
  for (int py = row0; py < row1; ++py) {
    const float cy = static_cast<float>(py) + 0.5f - q.y[0];
    // At the row's left end: s = s0 + sx * (X - x0), the same for t.
    const float s0 = sy * cy, t0 = ty * cy;
    // The span of X where 0 <= s < 1 and 0 <= t < 1.
    float lo = static_cast<float>(col0) + 0.5f - q.x[0], hi = static_cast<float>(col1) - 0.5f - q.x[0];
    auto limit = [&](float c0, float k) {
      if (k == 0) {
        if (c0 < 0 || c0 >= 1) hi = lo - 1;
        return;
      }
      float a = (0 - c0) / k, b = (1 - c0) / k;
      if (a > b) std::swap(a, b);
      lo = std::max(lo, a);
      hi = std::min(hi, b);
    };
    limit(s0, sx);
    limit(t0, tx);
    if (hi < lo) continue;
    int first = std::max(col0, static_cast<int>(std::ceil(lo + q.x[0] - 0.5f)));
    int last = std::min(col1 - 1, static_cast<int>(std::floor(hi + q.x[0] - 0.5f)));
    // The span's ends, rounded, are checked against the edges themselves.
    auto inside = [&](int px) {
      const float cx = static_cast<float>(px) + 0.5f - q.x[0];
      const float s = s0 + sx * cx, t = t0 + tx * cx;
      return s >= 0 && s < 1 && t >= 0 && t < 1;
    };
    while (first <= last && !inside(first)) ++first;
    while (last >= first && !inside(last)) --last;
    if (first > last) continue;
    // Texel coordinates step linearly along the row: 16.16 fixed point from the first pixel.
    const float cx = static_cast<float>(first) + 0.5f - q.x[0];
    const float s = s0 + sx * cx, t = t0 + tx * cx;
    constexpr float kOne = 65536.0f;
    int32_t u = static_cast<int32_t>((q.u[0] + s * du1 + t * du2) * kOne);
    int32_t v = static_cast<int32_t>((q.v[0] + s * dv1 + t * dv2) * kOne);
    const int32_t du = static_cast<int32_t>((sx * du1 + tx * du2) * kOne);
    const int32_t dv = static_cast<int32_t>((sx * dv1 + tx * dv2) * kOne);
    auto* out = reinterpret_cast<uint32_t*>(canvas + static_cast<size_t>(py) * canvasPitch);
    Span span{out + first, last - first + 1, u, v, du, dv};
    if (white) blendSpan<false>(q, span, uMin, uMax, vMin, vMax);
    else blendSpan<true>(q, span, uMin, uMax, vMin, vMax);
  }
}


namespace {

// AB x AC.
int64_t cross(int ax, int ay, int bx, int by, int cx, int cy) {
  return static_cast<int64_t>(bx - ax) * (cy - ay) - static_cast<int64_t>(by - ay) * (cx - ax);
}

// SDL's top-left rule: pixels on an edge that is not a top or left one are left to the neighbour.
bool topLeft(int ax, int ay, int bx, int by, bool clockwise) {
  if (clockwise) return (ay == by && ax < bx) || by < ay;
  return (ay == by && bx < ax) || ay < by;
}

int64_t floorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// floor(a / b) for b > 0 from a double estimate (a row's sums are far inside a double's 53 bits),
// set right by the integer test: no integer division on the rows.
int64_t floorDivBy(int64_t a, int64_t b, double inverse) {
  int64_t q = static_cast<int64_t>(std::floor(static_cast<double>(a) * inverse));
  while (q * b > a) --q;
  while ((q + 1) * b <= a) ++q;
  return q;
}

}  // namespace

void blendTriangle(const Triangle& t, uint8_t* canvas, int canvasPitch, const Rect& clip) {
  const int64_t signedArea = cross(t.dx[0], t.dy[0], t.dx[1], t.dy[1], t.dx[2], t.dy[2]);
  if (signedArea == 0) return;
  // The texel points are read up to the largest included: the far edges step back by one.
  int sx[3] = {t.sx[0], t.sx[1], t.sx[2]}, sy[3] = {t.sy[0], t.sy[1], t.sy[2]};
  const int sMaxX = std::max({sx[0], sx[1], sx[2]}), sMaxY = std::max({sy[0], sy[1], sy[2]});
  if (sMaxX > std::min({sx[0], sx[1], sx[2]}))
    for (int& x : sx) x -= x == sMaxX;
  if (sMaxY > std::min({sy[0], sy[1], sy[2]}))
    for (int& y : sy) y -= y == sMaxY;
  // The box of whole pixels, cut to the clip.
  const int minX = std::min({t.dx[0], t.dx[1], t.dx[2]}), maxX = std::max({t.dx[0], t.dx[1], t.dx[2]});
  const int minY = std::min({t.dy[0], t.dy[1], t.dy[2]}), maxY = std::max({t.dy[0], t.dy[1], t.dy[2]});
  int bx0 = minX >> 1, by0 = minY >> 1;
  int bx1 = bx0 + ((maxX - minX) >> 1), by1 = by0 + ((maxY - minY) >> 1);
  bx0 = std::max(bx0, clip.x), by0 = std::max(by0, clip.y);
  bx1 = std::min(bx1, clip.x + clip.w), by1 = std::min(by1, clip.y + clip.h);
  if (bx0 >= bx1 || by0 >= by1) return;
  const bool clockwise = signedArea > 0;
  const int64_t area = clockwise ? signedArea : -signedArea;
  const int sign = clockwise ? 1 : -1;
  const int i1[3] = {1, 2, 0}, i2[3] = {2, 0, 1};  // edge i runs from corner i1 to corner i2
  // Edge functions at the first pixel's centre, and their steps a pixel right and a row down.
  int64_t rowW[3], stepX[3], stepY[3], bias[3];
  const int cx = 2 * bx0 + 1, cy = 2 * by0 + 1;
  for (int i = 0; i < 3; ++i) {
    const int a = i1[i], b = i2[i];
    rowW[i] = sign * cross(t.dx[a], t.dy[a], t.dx[b], t.dy[b], cx, cy);
    stepX[i] = sign * 2 * static_cast<int64_t>(t.dy[a] - t.dy[b]);
    stepY[i] = sign * 2 * static_cast<int64_t>(t.dx[b] - t.dx[a]);
    bias[i] = topLeft(t.dx[a], t.dy[a], t.dx[b], t.dy[b], clockwise) ? 0 : -1;
  }
  // Texel coordinates: (w0 (s0 - s2) + w1 (s1 - s2) + s2 area) / area, stepped as a quotient and
  // remainder (the sum is never negative inside, where the division truncates as a floor).
  const int64_t ux0 = sx[0] - sx[2], ux1 = sx[1] - sx[2], vy0 = sy[0] - sy[2], vy1 = sy[1] - sy[2];
  const int64_t uStep = stepX[0] * ux0 + stepX[1] * ux1, vStep = stepX[0] * vy0 + stepX[1] * vy1;
  const int64_t uStepQ = floorDiv(uStep, area), uStepR = uStep - uStepQ * area;
  const int64_t vStepQ = floorDiv(vStep, area), vStepR = vStep - vStepQ * area;
  const uint32_t tr = t.r, tg = t.g, tb = t.b, ta = t.a;
  const bool tinted = (tr & tg & tb) != 255, faded = ta != 255;
  const int64_t width = bx1 - bx0;
  double inverse[3];
  for (int i = 0; i < 3; ++i) inverse[i] = stepX[i] ? 1.0 / static_cast<double>(stepX[i] > 0 ? stepX[i] : -stepX[i]) : 0;
  const double inverseArea = 1.0 / static_cast<double>(area);
  for (int py = by0; py < by1; ++py) {
    // The run of the row inside all three edges.
    int64_t lo = 0, hi = width - 1;
    for (int i = 0; i < 3; ++i) {
      const int64_t w = rowW[i] + bias[i];
      if (stepX[i] > 0) lo = std::max(lo, -floorDivBy(w, stepX[i], inverse[i]));
      else if (stepX[i] < 0) hi = std::min(hi, floorDivBy(w, -stepX[i], inverse[i]));
      else if (w < 0) hi = -1;
    }
    if (lo <= hi) {
      const int64_t w0 = rowW[0] + lo * stepX[0], w1 = rowW[1] + lo * stepX[1];
      const int64_t un = w0 * ux0 + w1 * ux1 + sx[2] * area, vn = w0 * vy0 + w1 * vy1 + sy[2] * area;
      int64_t u = floorDivBy(un, area, inverseArea), ur = un - u * area;
      int64_t v = floorDivBy(vn, area, inverseArea), vr = vn - v * area;
      auto* out = reinterpret_cast<uint32_t*>(canvas + static_cast<size_t>(py) * canvasPitch) + bx0;
      for (int64_t x = lo; x <= hi; ++x) {
        const uint8_t* p = t.texels + static_cast<size_t>(v) * t.texPitch + static_cast<size_t>(u) * 4;
        uint32_t sr = p[0], sg = p[1], sb = p[2], sa = p[3];
        if (tinted) sr = divide255(sr * tr), sg = divide255(sg * tg), sb = divide255(sb * tb);
        if (faded) sa = divide255(sa * ta);
        // The same sums give the texel itself when opaque and the canvas when clear.
        if (sa == 255) {
          out[x] = 0xff000000u | (sr << 16) | (sg << 8) | sb;
        } else if (sa != 0) {
          sr = divide255(sr * sa), sg = divide255(sg * sa), sb = divide255(sb * sa);
          const uint32_t d = out[x], keep = 255 - sa;
          out[x] = ((sa + divide255((d >> 24) * keep)) << 24) | ((sr + divide255(((d >> 16) & 0xff) * keep)) << 16) |
                   ((sg + divide255(((d >> 8) & 0xff) * keep)) << 8) | (sb + divide255((d & 0xff) * keep));
        }
        u += uStepQ, ur += uStepR;
        if (ur >= area) ur -= area, ++u;
        v += vStepQ, vr += vStepR;
        if (vr >= area) vr -= area, ++v;
      }
    }
    for (int i = 0; i < 3; ++i) rowW[i] += stepY[i];
  }
}

}  // namespace engine::canvas
