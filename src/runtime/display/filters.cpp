/*
 * Changes the pixels of a finished picture, one filter after the other, so that each works on what
 * the one before it left. A glow reads only the alpha, blurs it and paints it in one colour behind
 * the picture; a colour filter treats each pixel by itself. Nothing here enlarges the image, so
 * the caller makes room for the reach beforehand.
 */
#include "runtime/display/filters.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>

namespace tavin {
namespace {

// Rows of 32-bit pixels have no padding in a QImage, so the pixel at (x, y) is element y * width +
// x, as the blur expects.
std::span<QRgb> pixelsOf(QImage& image)
{
    return {reinterpret_cast<QRgb*>(image.bits()),
            static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

/// Blurs each row of `width` values, and hands the result back with rows and columns exchanged.
std::vector<float> blurredAndTurned(const std::vector<float>& values, std::ptrdiff_t width, int radius)
{
    const std::ptrdiff_t height = std::ssize(values) / width;
    const float weight = 1.0F / static_cast<float>(2 * radius + 1);
    std::vector<float> result(values.size());
    for (std::ptrdiff_t y = 0; y < height; ++y) {
        const float* row = values.data() + y * width;
        float sum = 0;
        // Keeps a running sum from x - radius to x + radius. Starting at -radius fills it before
        // the first result; values beyond the edges count as zero.
        for (std::ptrdiff_t x = -radius; x < width; ++x) {
            if (x + radius < width)
                sum += row[x + radius];
            if (x - radius > 0)
                sum -= row[x - radius - 1];
            if (x >= 0)
                result[x * height + y] = sum * weight;
        }
    }
    return result;
}

void apply(const GlowFilter& glow, QImage& image, double scale)
{
    std::vector<float> coverage;
    coverage.reserve(pixelsOf(image).size());
    for (const QRgb pixel : pixelsOf(image))
        coverage.push_back(static_cast<float>(qAlpha(pixel)));

    // Two passes of a box blur in each direction round the halo's corners.
    const int radius = std::max(1, qRound(glow.blur * scale / 3));
    // The second call turns the values upright again, hence the height as its row width. Blur 6 at
    // scale 2 gives radius 4: two passes spread 8 pixels, or 4 points.
    for (int pass = 0; pass < 2; ++pass)
        coverage =
            blurredAndTurned(blurredAndTurned(coverage, image.width(), radius), image.height(), radius);

    QImage halo(image.size(), QImage::Format_ARGB32_Premultiplied);
    std::ranges::transform(coverage, pixelsOf(halo).begin(), [&glow](float amount) {
        const auto alpha = static_cast<QRgb>(std::clamp(amount * glow.strength, 0.0, 255.0) * glow.alpha);
        return qPremultiply(alpha << 24 | glow.color);
    });
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(0, 0, halo);
}

void apply(const ColorFilter& filter, QImage& image, double /*scale*/)
{
    for (QRgb& pixel : pixelsOf(image)) {
        if (qAlpha(pixel) == 0)
            continue;
        const QRgb plain = qUnpremultiply(pixel);
        // With grey 100, channel 200, saturation 0.5, contrast 2 and brightness 1.1: 150, then
        // 172, then 182.
        const auto adjust = [&filter, grey = qGray(plain)](int channel) {
            const double saturated = grey + (channel - grey) * filter.saturation;
            const double value = (saturated - 128) * filter.contrast + 128 + (filter.brightness - 1) * 100;
            return std::clamp(qRound(value), 0, 255);
        };
        pixel = qPremultiply(qRgba(adjust(qRed(plain)), adjust(qGreen(plain)), adjust(qBlue(plain)),
                                   std::clamp(qRound(qAlpha(plain) * filter.alpha), 0, 255)));
    }
}

} // namespace

double reachOf(const Filters& filters)
{
    double reach = 0;
    for (const Filter& filter : filters) {
        // Reaches add up, because a later glow also surrounds the halo of an earlier one.
        if (const auto* glow = std::get_if<GlowFilter>(&filter))
            reach += glow->blur;
    }
    return reach;
}

void applyFilters(const Filters& filters, QImage& image, double scale)
{
    if (image.isNull())
        return;
    for (const Filter& filter : filters)
        std::visit([&](const auto& kind) { apply(kind, image, scale); }, filter);
}

} // namespace tavin
