/*
 * Rewrites a rendered picture in place, either by mixing neighbouring dots (blur, shadow, glow) or
 * by recolouring each dot alone (colour matrix). Blur is the shared base: a shadow is a shifted
 * copy of the picture that is blurred, coloured through a table and combined with the object, and
 * a glow is such a shadow at distance zero. Each reach is in unscaled pixels and has to cover the
 * spread that apply then produces in scaled dots, so a change to one side needs the same change to
 * the other.
 */
#include "platform/ui/display/Filters.h"

#include "platform/ui/display/Graphics.h"

#include <QImage>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {
namespace {

// Fits 32-bit formats only, whose rows have no padding, so one span covers the picture. bits()
// detaches shared data, and the span dies when the image is reassigned.
std::span<QRgb> pixelsOf(QImage& image)
{
    return {reinterpret_cast<QRgb*>(image.bits()),
            static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

/// Averages each dot with its neighbours above and below, and writes the result transposed: twice makes a
/// full blur. Beyond the edges all is transparent.
QImage blurColumnsAndTranspose(const QImage& source, int radius)
{
    constexpr int CHANNELS = 4;
    const int width = source.width();
    const int height = source.height();
    // Fixed-point division by the box size, with one added to make up for truncation: at radius 2,
    // five dots of 255 give 1275 * 13108 >> 16 = 255, where 13107 would give 254.
    const unsigned reciprocal = (1u << 16) / (2 * radius + 1) + 1;
    QImage result(height, width, source.format());
    uchar* const out = result.bits();
    std::vector<unsigned> sums(std::size_t(width) * CHANNELS);

    const auto accumulate = [&](int y, unsigned sign) {
        if (y < 0 || y >= height)
            return;
        const uchar* row = source.constScanLine(y);
        for (unsigned& sum : sums)
            sum += sign * *row++;
    };
    // Primes the sums with the rows below the first, so that each later step adds just one row and
    // drops one.
    for (int y = 0; y < radius; ++y)
        accumulate(y, 1);
    for (int y = 0; y < height; ++y) {
        accumulate(y + radius, 1);
        const unsigned* sum = sums.data();
        for (int x = 0; x < width; ++x) {
            // Column x of the source becomes row x of the result, which is height dots long.
            uchar* dot = out + (qsizetype(x) * height + y) * CHANNELS;
            for (int channel = 0; channel < CHANNELS; ++channel)
                dot[channel] = static_cast<uchar>(std::min(*sum++ * reciprocal >> 16, 255u));
        }
        // Unsigned wraparound turns the factor into a subtraction. It follows the output, since
        // row y - radius still belongs to the box of row y.
        accumulate(y - radius, -1u);
    }
    return result;
}

void blur(QImage& image, const Blur& blur, double scale)
{
    const auto radius = [&](double width) { return std::max(qRound(width * scale / 2), 0); };
    // One step at a time, so that a large picture is never held more than twice.
    for (int pass = 0; pass < blur.quality; ++pass) {
        // The second call turns the picture upright again, so the two must stay paired. Width 4 at
        // scale 1 gives radius 2, a box of five dots.
        image = blurColumnsAndTranspose(image, radius(blur.blurY));
        image = blurColumnsAndTranspose(image, radius(blur.blurX));
    }
}

double reachOf(const Blur& blur)
{
    return std::ceil(std::max({blur.blurX, blur.blurY, 0.0}) / 2) * blur.quality;
}

double reachOf(const DropShadow& shadow)
{
    // The distance counts on all sides, whatever the angle. An inner shadow stays within the
    // object and needs no room.
    return shadow.inner ? 0
                        : std::ceil(std::abs(shadow.distance))
                              + reachOf(Blur{shadow.blurX, shadow.blurY, shadow.quality});
}

/// The channels of one pixel times a, plus those of the other times b, over 255, rounded as Qt rounds.
QRgb mix(QRgb one, unsigned a, QRgb other, unsigned b)
{
    // Two channels share a word, 16 bits each. For each channel the weighted sum must stay within
    // 255 * 255, or it carries into its neighbour.
    unsigned redBlue = (one & 0xff00ff) * a + (other & 0xff00ff) * b;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    unsigned alphaGreen = ((one >> 8) & 0xff00ff) * a + ((other >> 8) & 0xff00ff) * b;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

QRgb times(QRgb pixel, unsigned alpha)
{
    return mix(pixel, alpha, 0, 0);
}

void castShadow(QImage& image, const DropShadow& shadow, double scale)
{
    const double angle = qDegreesToRadians(shadow.angle);
    const QPoint offset = (QPointF(std::cos(angle), std::sin(angle)) * shadow.distance * scale).toPoint();
    // Copying from the rectangle moved back shifts the content forward, with transparent dots
    // where it leaves the picture. Distance 4 at 45 degrees moves it by (3, 3).
    QImage shade = image.copy(image.rect().translated(-offset));
    blur(shade, {shadow.blurX, shadow.blurY, shadow.quality}, scale);

    std::array<QRgb, 256> shades;
    for (int cover = 0; cover < 256; ++cover) {
        // Strength is capped before alpha applies: at strength 2, a cover of 200 gives density 1,
        // and the shadow is never denser than its alpha.
        const double density = std::min((shadow.inner ? 255 - cover : cover) * shadow.strength / 255, 1.0);
        shades[cover] = qPremultiply(toColor(shadow.color, density * shadow.alpha).rgba());
    }
    // Put together here: Qt would blend in these modes on the threads of its pool.
    const auto put = [&](QRgb shade, QRgb object) {
        const unsigned cover = qAlpha(object);
        if (shadow.inner && (shadow.knockout || shadow.hideObject))
            return times(shade, cover); // inside the object only
        if (shadow.inner)
            return mix(shade, cover, object, 255 - qAlpha(shade)); // on top of it
        if (shadow.knockout)
            return times(shade, 255 - cover); // outside it only
        if (shadow.hideObject)
            return shade;
        // Plain addition cannot carry between channels, as both are premultiplied: with cover 128
        // the shade adds at most 127.
        return object + times(shade, 255 - cover); // behind it
    };
    const std::span<QRgb> objects = pixelsOf(image);
    const std::span<QRgb> shadows = pixelsOf(shade);
    for (std::size_t dot = 0; dot < objects.size(); ++dot)
        objects[dot] = put(shades[qAlpha(shadows[dot])], objects[dot]);
}

DropShadow asShadow(const Glow& glow)
{
    // Filled by position, so the order must match the fields of DropShadow; hideObject keeps its
    // default.
    return {0,
            0,
            glow.color,
            glow.alpha,
            glow.blurX,
            glow.blurY,
            glow.strength,
            glow.quality,
            glow.inner,
            glow.knockout};
}

} // namespace

double BlurFilter::reach() const
{
    return reachOf(parameters());
}
void BlurFilter::apply(QImage& image, double scale) const
{
    blur(image, parameters(), scale);
}
double DropShadowFilter::reach() const
{
    return reachOf(parameters());
}
void DropShadowFilter::apply(QImage& image, double scale) const
{
    castShadow(image, parameters(), scale);
}
double GlowFilter::reach() const
{
    return reachOf(asShadow(parameters()));
}
void GlowFilter::apply(QImage& image, double scale) const
{
    castShadow(image, asShadow(parameters()), scale);
}

void ColorMatrixFilter::apply(QImage& image, double) const
{
    const ColorMatrix& matrix = parameters();
    for (QRgb& pixel : pixelsOf(image)) {
        // Fully transparent dots stay so, even if the matrix has an alpha offset.
        if (qAlpha(pixel) == 0)
            continue;
        const QRgb in = qUnpremultiply(pixel);
        const auto channel = [in](const auto& row) {
            const double value =
                row[0] * qRed(in) + row[1] * qGreen(in) + row[2] * qBlue(in) + row[3] * qAlpha(in) + row[4];
            // Bounded because qRgba keeps just the low eight bits: 300 would wrap to 44 instead of
            // 255.
            return qRound(qBound(0.0, value, 255.0));
        };
        pixel = qPremultiply(
            qRgba(channel(matrix[0]), channel(matrix[1]), channel(matrix[2]), channel(matrix[3])));
    }
}

ColorTransform ColorTransform::withOffsets(Rgb color) const
{
    return {redMultiplier,       greenMultiplier,       blueMultiplier,
            double(qRed(color)), double(qGreen(color)), double(qBlue(color))};
}

// The last row passes alpha through unchanged. Red 200 with multiplier 0.5 and offset 20 becomes
// 120.
ColorMatrix ColorTransform::matrix() const
{
    return {{
        {redMultiplier, 0, 0, 0, redOffset},
        {0, greenMultiplier, 0, 0, greenOffset},
        {0, 0, blueMultiplier, 0, blueOffset},
        {0, 0, 0, 1, 0},
    }};
}

} // namespace platform
