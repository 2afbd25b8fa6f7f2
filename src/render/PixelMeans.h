#pragma once

#include <QRgb>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace terravik {

// The means of pixels the zoomed view and the see-through block take: channel by channel,
// rounded up, as SSE2's pavgb gives them, so that the plain and the vector paths agree.

inline QRgb meanOfTwo(QRgb a, QRgb b) {
    return (a | b) - (((a ^ b) & 0xfefefefeu) >> 1);
}

// The mean of a 2 × 2 block (a, b above c, d): each column first, then the two, as the
// vector path computes it.
inline QRgb average(QRgb a, QRgb b, QRgb c, QRgb d) {
    return meanOfTwo(meanOfTwo(a, c), meanOfTwo(b, d));
}

// out[i] the mean of the 2 × 2 pixels from upper[2i] and lower[2i], four at a time: the rows
// averaged first, then each pair of neighbours. Gives how many it did; the rest are the
// caller's. Each step rounds up, so a channel may come out one above the exact mean.
inline int halveFour(const QRgb* upper, const QRgb* lower, QRgb* out, int count) {
#if defined(__SSE2__)
    int done = 0;
    for (; done + 4 <= count; done += 4) {
        const auto* up = reinterpret_cast<const __m128i*>(upper + 2 * done);
        const auto* down = reinterpret_cast<const __m128i*>(lower + 2 * done);
        __m128i first = _mm_avg_epu8(_mm_loadu_si128(up), _mm_loadu_si128(down));
        __m128i second = _mm_avg_epu8(_mm_loadu_si128(up + 1), _mm_loadu_si128(down + 1));
        __m128 a = _mm_castsi128_ps(first);
        __m128 b = _mm_castsi128_ps(second);
        __m128i even = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0)));
        __m128i odd = _mm_castps_si128(_mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done), _mm_avg_epu8(even, odd));
    }
    return done;
#else
    (void)upper, (void)lower, (void)out, (void)count;
    return 0;
#endif
}

// out[i] the mean of a[i] and b[i], four at a time; gives how many it did.
inline int meanOfFour(const QRgb* a, const QRgb* b, QRgb* out, int count) {
#if defined(__SSE2__)
    int done = 0;
    for (; done + 4 <= count; done += 4) {
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + done));
        __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + done));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done), _mm_avg_epu8(x, y));
    }
    return done;
#else
    (void)a, (void)b, (void)out, (void)count;
    return 0;
#endif
}

} // namespace terravik
