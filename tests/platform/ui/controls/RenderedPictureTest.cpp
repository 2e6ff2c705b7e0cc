#include "platform/ui/controls/RenderedPicture.h"

#include "tests/support/Testing.h"

#include <QPainter>

namespace rig {
namespace {

constexpr int WIDTH = 60;

/// From the top: 40 rows of one opaque colour, 10 of a gradient, 20 transparent, 10 of one translucent
/// colour, 8 of one opaque colour, too few to count as a run, and 20 of another.
QImage background()
{
    QImage image(WIDTH, 108, QImage::Format_ARGB32_Premultiplied);
    const auto paintRows = [&](int top, int count, const std::function<QRgb(int x, int y)>& color) {
        for (int y = top; y < top + count; ++y) {
            for (int x = 0; x < WIDTH; ++x)
                image.setPixel(x, y, color(x, y));
        }
    };
    paintRows(0, 40, [](int, int) { return qRgb(6, 38, 58); });
    paintRows(40, 10, [](int x, int y) { return qRgb(x * 4, y * 2, 90); });
    paintRows(50, 20, [](int, int) { return 0u; });
    paintRows(70, 10, [](int, int) { return qPremultiply(qRgba(200, 100, 50, 128)); });
    paintRows(80, 8, [](int, int) { return qRgb(10, 50, 76); });
    paintRows(88, 20, [](int, int) { return qRgb(8, 44, 67); });
    return image;
}

/// What the picture leaves on a ground of many colours, painted through `paint`.
QImage painted(const std::function<void(QPainter&)>& paint, double ratio = 1)
{
    QImage device(QSize(100, 140) * ratio, QImage::Format_RGB32);
    for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x)
            device.setPixel(x, y, qRgb(x * 2, y, 255 - x));
    }
    device.setDevicePixelRatio(ratio);
    QPainter painter(&device);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paint(painter);
    return device;
}

/// Of any channel of any dot.
int largestDifference(const QImage& one, const QImage& other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

TEST(RenderedPicture, HoldsOnlyTheRowsThatAreNotOfOneOpaqueColourAndPaintsLikeTheWholeBitmap)
{
    const QImage image = background();
    const RenderedPicture picture(image);
    // The gradient, the translucent rows and the short run.
    EXPECT_EQ(picture.bytes(), qsizetype(4) * WIDTH * (10 + 10 + 8));
    EXPECT_FALSE(picture.isOpaque());

    const struct {
        QPointF at;
        QRect source;
        double ratio;
    } cases[] = {
        {{0, 0}, image.rect(), 1},
        {{7, 3}, {5, 30, 40, 70}, 1},   // across the runs' edges
        {{20, 90}, {0, 95, 60, 13}, 1}, // within the last run
        {{3, 4}, {0, 20, 60, 60}, 2},   // on a dense monitor
    };
    for (const auto& [at, source, ratio] : cases) {
        const QRectF target(at, QSizeF(source.size()) / ratio);
        const QImage expected =
            painted([&](QPainter& painter) { painter.drawImage(target, image, source); }, ratio);
        EXPECT_EQ(painted([&](QPainter& painter) { picture.paint(painter, target, source); }, ratio),
                  expected)
            << "at " << at.x() << ", " << at.y();
    }
    // Turned round, as a parent may turn it. Qt's smoothing rounds the edges of the pieces a little apart.
    const auto turned = [&](const std::function<void(QPainter&)>& paint) {
        return painted([&](QPainter& painter) {
            painter.translate(80, 120);
            painter.rotate(180);
            paint(painter);
        });
    };
    EXPECT_LE(largestDifference(
                  turned([&](QPainter& painter) { picture.paint(painter, image.rect(), image.rect()); }),
                  turned([&](QPainter& painter) { painter.drawImage(QPointF(), image); })),
              1);
}

TEST(RenderedPicture, HoldsOnlyTheMiddleOfRowsWhoseSidesAreOfOneColour)
{
    // A logo of 20 by 20 dots on one colour, with a translucent dot at its right edge.
    QImage image(WIDTH, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(0, 86, 135));
    for (int y = 30; y < 50; ++y) {
        for (int x = 20; x < 40; ++x)
            image.setPixel(x, y, qRgb(x * 6, y * 4, 255));
    }
    image.setPixel(39, 40, qPremultiply(qRgba(255, 255, 255, 90)));
    const RenderedPicture picture(image);
    EXPECT_EQ(picture.bytes(), qsizetype(4) * 20 * 20);
    EXPECT_FALSE(picture.isOpaque());
    for (const QRect source : {image.rect(), QRect(25, 35, 30, 40), QRect(0, 20, 22, 20)}) {
        const QRectF target(QPointF(9, 11), source.size());
        EXPECT_EQ(painted([&](QPainter& painter) { picture.paint(painter, target, source); }),
                  painted([&](QPainter& painter) { painter.drawImage(target, image, source); }))
            << source.x() << ", " << source.y();
    }
}

TEST(RenderedPicture, IsOpaqueWhereEveryDotIs)
{
    QImage image(WIDTH, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(qRgb(6, 38, 58));
    EXPECT_TRUE(RenderedPicture(image).isOpaque());
    EXPECT_EQ(RenderedPicture(image).bytes(), 0);
    image.setPixel(3, 30, qPremultiply(qRgba(255, 0, 0, 100)));
    EXPECT_FALSE(RenderedPicture(image).isOpaque());
}

} // namespace
} // namespace rig
