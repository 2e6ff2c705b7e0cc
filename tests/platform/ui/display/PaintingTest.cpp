/*
 * Checks that drawing gives exactly the dots of Qt's own raster painting, stays off Qt's thread
 * pool, and keeps repaints and layers small. The picture tests paint the same content by two
 * routes, the drawing code under test and a reference made by plain Qt calls or without a clip,
 * and compare the images for equality, so a rounding difference of one step in one channel fails
 * them. Tests on a Screen change objects first and then call settle() or image(), so that the
 * change has been painted before a result is read. The thread count is taken from the whole
 * process.
 */
#include "platform/ui/containers/Scroller.h"
#include "platform/ui/controls/Label.h"
#include "tests/support/Screen.h"

#include <QDir>
#include <QGraphicsScene>
#include <QPaintEngine>

using namespace rig;

namespace {

/// Those of Qt's pool, which its raster engine starts for large blends.
int pooledThreads()
{
    int count = 0;
    // Linux lists one directory per live thread here. Where the directory doesn't exist the list
    // is empty and the count is 0, so a check for no pooled threads passes without having looked.
    for (const QString& thread : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name("/proc/self/task/" + thread + "/comm");
        // The name has 15 characters, just what the kernel keeps of a thread name, so it arrives
        // uncut; the file ends in a newline, hence startsWith. A thread that ends between the
        // listing and the open adds 0.
        count += name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)");
    }
    return count;
}

/// An opaque picture with a different colour on every dot, for blends to show their rounding on.
QImage ground()
{
    QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
    // The colours are opaque, so they are valid premultiplied values as they stand. Neighbouring
    // dots differ, which lets a blend that is off by one step or shifted by one dot show up in a
    // comparison.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    }
    return image;
}

/// A translucent bubble, cached as a bitmap as a row of the list is.
std::shared_ptr<DisplayObject> addCachedBubble(DisplayObject& page, QSizeF size)
{
    const auto bubble = std::make_shared<DisplayObject>();
    bubble->graphics().fill(rectPath({{0, 0}, size}, CornerRadii::all(20)), toColor(0x4080C0, 0.7));
    bubble->setCacheAsBitmap(true);
    page.addChild(bubble);
    return bubble;
}

// Changes the place, the filters and the outline of a cached shape between paints, so that several
// ways of renewing its bitmap are passed through before the threads are counted.
TEST(Painting, ACachedTranslucentShapeWithAGlowIsPaintedOnTheCallingThread)
{
    Screen screen;
    const auto page = screen.show(
        make<Group>(with::width(500), with::height(900), with::style("backgroundColor", 0x103050)));
    const auto bubble = addCachedBubble(*page, {400, 150});
    // A first paint without a filter, so that the loop changes a bubble that has been shown
    // before.
    screen.image();

    const auto glow =
        std::make_shared<GlowFilter>(Glow{.color = 0xFF8000, .blurX = 9, .blurY = 9, .strength = 8});
    // Frame 3, for example, puts the bubble at y = 41 with the glow on and a height of 153. The
    // height differs in each frame, so a bitmap kept from the frame before has the wrong outline,
    // and the filter goes on at odd frames and off at even ones.
    for (int frame = 0; frame < 6; ++frame) {
        bubble->moveTo({10, 20.0 + 7 * frame});
        bubble->setFilters(frame % 2 ? Filters{glow} : Filters());
        bubble->graphics().clear();
        bubble->graphics().fill(rectPath({0, 0, 400, 150.0 + frame}, CornerRadii::all(20)),
                                toColor(0x4080C0, 0.7));
        screen.image();
    }
    EXPECT_EQ(pooledThreads(), 0);
}

// Has two separate areas over one cached shape change at once, so that the repaint's clip is a
// region of several rectangles and not a single one.
TEST(Painting, ACachedTranslucentShapeIsPaintedOnTheCallingThreadWhereARepaintHasSeveralParts)
{
    Screen screen;
    const auto page = screen.show(
        make<Group>(with::width(540), with::height(960), with::style("backgroundColor", 0x103050)));
    const auto bubble = addCachedBubble(*page, {500, 400});
    // Two marks on it, far apart, which change in the same frames.
    std::vector<std::shared_ptr<Group>> marks;
    // The marks cover (30, 40) to (90, 110) and (300, 250) to (360, 320). Both lie within the 500
    // by 400 bubble and share no row or column, so their areas can't join into one rectangle.
    for (const QPointF at : {QPointF(30, 40), QPointF(300, 250)}) {
        marks.push_back(make<Group>(with::x(at.x()), with::y(at.y()), with::width(60), with::height(70)));
        page->addElement(marks.back());
    }
    screen.settle();
    for (int frame = 0; frame < 4; ++frame) {
        // Both marks must change before the one settle() below; settling between them would give
        // two repaints of a single part.
        for (const auto& mark : marks)
            mark->setStyle("backgroundColor", 0x204000 + 0x30 * frame);
        screen.settle();
    }
    EXPECT_EQ(pooledThreads(), 0);
}

// Rows that a scroll moves out of a clipping group must not widen the repaint beyond the group's
// own edge.
TEST(Painting, AScrollRepaintsNoMoreThanTheClippingGroup)
{
    Screen screen;
    // The group ends at the bottom of the 960 high page, while its four rows of 100 make 400 of
    // content in a height of 200, which leaves room to scroll by 30 and 31.
    const auto column = make<Group>(with::y(760), with::width(540), with::height(200));
    for (int row = 0; row < 4; ++row) {
        // A band at the top of each row, which a scroll of 30 puts wholly above the group.
        const auto band =
            make<Group>(with::width(540), with::height(20), with::style("backgroundColor", 0x406080));
        column->addElement(make<Group>(with::y(100 * row), with::width(540), with::height(100),
                                       with::style("backgroundColor", 0x203040 + row))
                               .holding({band}));
    }
    column->setClipAndEnableScrolling(true);
    screen.show(make<Group>(with::width(540), with::height(960), with::style("backgroundColor", 0xFFFFFF))
                    .holding({column}));
    Repaints painted(screen);
    // At 30 the first band lies at 730 to 750 on the page, wholly above the group's top at 760.
    // The step to 31 then moves a band that was already out of sight, which must not add its area
    // either.
    for (const double position : {30, 31}) {
        // Emptied before the scroll, so that the region holds the repaint of this position and
        // nothing of the setup or the previous step.
        painted.region = {};
        column->setVerticalScrollPosition(position);
        screen.settle();
        // The repaint may start two dots above the group's top at 760. A repaint that took in the
        // hidden band would start at 730 or higher up. The comparison is exact, so a change of
        // that margin fails here too.
        EXPECT_EQ(painted.region.boundingRect().top(), 758)
            << "the rows above the group are not repainted, at " << position;
    }
}

// The stage's colour may be skipped where opaque objects cover the whole area asked about. A wrong
// yes would leave dots unpainted or show what was there before, so the cases include several that
// come close to covering it.
TEST(Painting, TheStagesOwnColourIsLeftOutOnlyWhereOpaqueObjectsHideIt)
{
    struct Case {
        const char* what;
        std::function<void(Group& page, Group& inner)> change;
        bool covered;
    };
    // The page starts opaque and as large as the stage area that is asked about, and the inner
    // group starts without a background. Alpha, fading and a colour transform each make the answer
    // no, even though the page still fills the area.
    const std::vector<Case> cases{
        {"an opaque page", [](Group&, Group&) {}, true},
        {"a translucent page", [](Group& page, Group&) { page.setStyle("backgroundAlpha", 0.5); }, false},
        {"a faded page", [](Group& page, Group&) { page.setAlpha(0.9); }, false},
        {"a tinted page",
         [](Group& page, Group&) { page.setColorTransform(ColorTransform().withOffsets(0x102030)); }, false},
        {"an opaque group over a hole",
         [](Group& page, Group& inner) {
             // The green group is opaque but covers only 200 by 200 dots, so the rest of the area
             // shows through the page.
             page.setStyle("backgroundAlpha", 0);
             inner.setStyle("backgroundColor", 0x00FF00);
         },
         false},
        {"opaque halves",
         [](Group& page, Group& inner) {
             // The page covers 0 to 480 and its child 480 to 960, outside its parent's own height.
             // Neither covers the area alone, so the answer has to come from both together.
             page.setHeight(480);
             inner.setX(0);
             inner.setY(480);
             inner.setWidth(540);
             inner.setHeight(480);
             inner.setStyle("backgroundColor", 0x00FF00);
         },
         true},
    };
    for (const auto& [what, change, covered] : cases) {
        // A new screen for each case keeps one change from carrying over into the next.
        Screen screen;
        const auto inner = make<Group>(with::x(100), with::y(100), with::width(200), with::height(200));
        const auto page = screen.show(
            make<Group>(with::width(540), with::height(960), with::style("backgroundColor", 0xFFFFFF))
                .holding({inner}));
        change(*page, *inner);
        screen.settle();
        EXPECT_EQ(screen.stage().isCoveredAt({0, 0, 540, 960}), covered) << what;
    }
}

// Compares Graphics::paint with direct Qt fills of the same shapes, under transforms and opacities
// that bring in partial dots and clipping at the image's edge.
TEST(Painting, ATranslucentFillGivesTheDotsOfQtsOwnBlend)
{
    // The second placement moves the rounded rectangle from x = 10.3 to -19.7, so the left edge of
    // the image cuts it, and its opacity of 0.6 combines with the fill's 0.7 to 0.42.
    const std::vector<std::pair<QTransform, double>> placements{
        {QTransform::fromTranslate(0.4, 0.7), 1},
        {QTransform::fromTranslate(-30, 15), 0.6},
        {QTransform::fromScale(1.5, 1.25), 1},
        {QTransform().rotate(12), 0.8},
    };
    Graphics graphics([] {});
    // The shapes overlap, so their order counts, and the last one is opaque to take in a fill that
    // has no alpha of its own.
    graphics.fill(rectPath({10.3, 20.6, 200, 120}, CornerRadii::all(16)), toColor(0x1E5AC8, 0.7));
    graphics.fill(polygonPath({{40, 150}, {90, 150}, {65, 200}}), toColor(0xFF8000, 0.4));
    graphics.fill(rectPath({220, 10, 60, 200}), toColor(0x00FF00, 0.5));
    graphics.fill(ellipsePath({150, 40, 80, 80}), QColor(Qt::white));
    for (const auto& [transform, opacity] : placements) {
        QImage expected = ground();
        // The two images share their data until a painter writes to one, which then gets its own
        // copy; both therefore start from the same dots.
        QImage painted = expected;
        const auto prepare = [&](QPainter& painter) {
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.setTransform(transform);
            painter.setOpacity(opacity);
        };
        QPainter byQt(&expected);
        prepare(byQt);
        // A closed rectangle is one move and four lines, five elements in all, which tells it from
        // the rounded, triangular and elliptic paths. Its values 220, 10, 60 and 200 are whole, so
        // toRect() loses nothing.
        for (const auto& shape : graphics.shapes()) {
            if (shape.path.elementCount() == 5) // on whole pixels, which Qt fills without a rasteriser
                byQt.fillRect(shape.path.controlPointRect().toRect(), shape.fill);
            else
                byQt.fillPath(shape.path, shape.fill);
        }
        byQt.end();
        QPainter byGraphics(&painted);
        prepare(byGraphics);
        graphics.paint(byGraphics);
        byGraphics.end();
        EXPECT_TRUE(painted == expected) << transform.dx() << ' ' << transform.m11() << ' ' << opacity;
    }
}

// fillBox is called with smoothing on and through a clip in each case; it has to work out from the
// transform whether the box lands on whole dots.
TEST(Painting, ABoxIsFilledWithoutSmoothingWhereItLiesOnWholeDots)
{
    const struct {
        const char* what;
        QTransform transform;
        bool onWholeDots;
    } placements[] = {
        {"moved by whole dots", QTransform::fromTranslate(3, -4), true},
        {"scaled onto whole dots", QTransform::fromScale(0.5, 2), true},
        {"moved by part of a dot", QTransform::fromTranslate(0.5, 0.25), false},
        {"turned", QTransform().rotate(12), false},
    };
    // Through a clip whose edge cuts the box, Qt's smoothed fill gets the far column of some widths wrong.
    const QRect clip(41, 20, 279, 200);
    const QColor color(0xC0, 0x40, 0x00);
    for (const auto& [what, transform, onWholeDots] : placements) {
        for (int width = 190; width <= 260; ++width) {
            // The placements on whole dots fill these very dots; the others move them off.
            const QRectF dots(33, 10, width, 40);
            // Mapping back through the transform makes the box land on the wanted dots: under the
            // scale of 0.5 by 2, a width of 190 gives the box (66, 5, 380, 20), which is painted
            // at (33, 10, 190, 40).
            const QRectF box = onWholeDots ? transform.inverted().mapRect(dots) : dots;
            // Returns just the part inside the clip, so that a picture painted without the clip
            // can be compared with one painted through it.
            const auto painted = [&](bool clipped, bool smooth, const std::function<void(QPainter&)>& fill) {
                QImage device = ground();
                QPainter painter(&device);
                painter.setRenderHint(QPainter::Antialiasing, smooth);
                // Set before the transform, so the clip is in dots of the image; set after it, the
                // clip would be moved, scaled or turned with the box.
                if (clipped)
                    painter.setClipRect(clip);
                painter.setTransform(transform);
                fill(painter);
                painter.end();
                return device.copy(clip);
            };
            // On whole dots as Qt fills them unsmoothed, elsewhere as it fills them smoothed.
            const QImage expected =
                painted(!onWholeDots, !onWholeDots, [&](QPainter& painter) { painter.fillRect(box, color); });
            EXPECT_TRUE(painted(true, true, [&](QPainter& painter) { fillBox(painter, box, color); })
                        == expected)
                << what << ", " << width << " wide";
        }
    }
}

/// The stage as a fresh paint shows it, or a repaint of the clip alone.
QImage paintedThrough(const Stage& stage, const std::optional<QRect>& clip)
{
    // The image has the stage's size and the scene is rendered onto an equal rectangle, so one
    // scene unit is one dot and the clip can be given in stage coordinates.
    QImage image(stage.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (clip)
        painter.setClipRect(*clip);
    stage.scene().render(&painter, image.rect(), image.rect());
    return image;
}

// A partial repaint must leave the same dots as a full paint, or a seam would show where the two
// meet. The clip starts at x = 41 and y = 20 and so cuts the left and top of a box that starts at
// 33 and 10.
TEST(Painting, ABoxOnWholeDotsShowsTheSameThroughAClipThatCutsIt)
{
    const struct {
        const char* what;
        std::function<std::shared_ptr<DisplayObject>(QRectF)> boxOf;
    } boxes[] = {
        {"a group's background",
         [](QRectF box) {
             return make<Group>(with::x(box.x()), with::y(box.y()), with::width(box.width()),
                                with::height(box.height()), with::style("backgroundColor", 0xC04000));
         }},
        {"a label's background",
         [](QRectF box) {
             return make<Label>(with::x(box.x()), with::y(box.y()), with::width(box.width()),
                                with::height(box.height()), with::style("backgroundColor", 0xC04000));
         }},
        {"a rectangle of its graphics",
         [](QRectF box) {
             // The rectangle is drawn from the object's own origin and the object is moved, so the
             // box reaches its place by a transform.
             auto object = std::make_shared<DisplayObject>();
             object->moveTo(box.topLeft());
             object->graphics().fill(rectPath({{0, 0}, box.size()}), toColor(0xC04000));
             return object;
         }},
    };
    const QRect clip(41, 20, 499, 940);
    for (const auto& [what, boxOf] : boxes) {
        Screen screen;
        const auto page = screen.show(
            make<Group>(with::width(540), with::height(960), with::style("backgroundColor", 0x305070)));
        for (int width = 190; width <= 260; ++width) {
            const auto box = boxOf({33, 10, double(width), 40});
            page->addChild(box);
            screen.settle();
            EXPECT_TRUE(paintedThrough(screen.stage(), clip).copy(clip)
                        == paintedThrough(screen.stage(), std::nullopt).copy(clip))
                << what << ", " << width << " wide";
            // Without this the boxes of earlier widths would stay on the page beneath the next
            // one, and the comparison would no longer be of a single box.
            box->removeFromParent();
        }
    }
}

/// A rounded rectangle a million pixels high, filled by its graphics or, plainly, by Qt.
class TallShape : public DisplayObject {
public:
    // Shared by both ways of filling, so that a difference between the pictures comes from the
    // filling and not from the outline.
    static QPainterPath path() { return rectPath({0, 0, 540, 1'000'000}, CornerRadii::all(30.5)); }

    TallShape(QColor color, bool plain) : _color(color), _plain(plain)
    {
        if (plain)
            repaint();
        else
            graphics().fill(path(), color);
    }

protected:
    // With its graphics in use the shape adds no bounds and paints nothing here, as otherwise the
    // translucent colour would be blended twice. The plain one has empty graphics and must give
    // its extent itself.
    QRectF paintedBounds() const override { return _plain ? path().controlPointRect() : QRectF(); }
    void paint(QPainter& painter) const override
    {
        if (_plain)
            painter.fillPath(path(), _color);
    }

private:
    QColor _color;
    bool _plain;
};

// Scrolls a shape far taller than the window and checks both the size of the layer used for it and
// that the picture equals Qt's direct fill.
TEST(Painting, ATallTranslucentShapeInAScrollerTakesALayerNoLargerThanTheWindow)
{
    // Translucency comes once from the fill's colour and once from the object's alpha over an
    // opaque fill, as the two reach the painter by different ways.
    const struct {
        const char* what;
        QColor color;
        double alpha;
    } fills[] = {
        {"a translucent colour", toColor(0x4080C0, 0.6), 1},
        {"an opaque colour, faded", QColor(0xE0, 0x70, 0x20), 0.7},
    };
    for (const auto& [what, color, alpha] : fills) {
        Screen screen;
        const auto content = make<Group>(with::width(540), with::height(1'000'000));
        const auto scroller = make<Scroller>(with::width(540), with::height(960),
                                             with::viewport(make<VGroup>().holding({content})));
        screen.show(make<Group>(with::width(540), with::height(960), with::style("backgroundColor", 0x103050))
                        .holding({scroller}));
        // Both shapes are children at the same place, and paintedBy shows one at a time; with both
        // visible their colours would add up.
        const auto layered = std::make_shared<TallShape>(color, false);
        const auto plain = std::make_shared<TallShape>(color, true);
        for (const auto& shape : {layered, plain}) {
            shape->setAlpha(alpha);
            content->addChild(shape);
        }
        // The top with its corners, the middle at half a pixel, and the bottom.
        for (const double position : {0.0, 500'000.5, 1'000'000.0 - 960}) {
            scroller->viewport()->setVerticalScrollPosition(position);
            // Settles after the switch, then takes both the picture painted afresh and the one the
            // window holds, so that a fault of partial repainting can be told from one of
            // painting.
            const auto paintedBy = [&](TallShape& shown, TallShape& hidden) {
                shown.setVisible(true);
                hidden.setVisible(false);
                screen.settle();
                return std::pair(screen.image(), screen.shown());
            };
            const auto [throughLayer, shownThroughLayer] = paintedBy(*layered, *plain);
            // At once, as a layer as large as the shape takes gigabytes and seconds at every paint.
            ASSERT_FALSE(largestLayer().isEmpty());
            // Checked before the plain shape is shown, so the size read belongs to the painting of
            // the layered one. The shape is 540 by 1,000,000, of which the window shows 540 by
            // 960.
            ASSERT_LE(largestLayer().width(), 540) << what << " at " << position;
            ASSERT_LE(largestLayer().height(), 960) << what << " at " << position;
            const auto [byQt, shownByQt] = paintedBy(*plain, *layered);
            EXPECT_TRUE(throughLayer == byQt) << what << " at " << position;
            EXPECT_TRUE(shownThroughLayer == shownByQt) << what << " at " << position << ", in the window";
        }
    }
}

/// What the bitmap leaves on the ground where a repaint of several parts renews it.
QImage paintedThroughParts(const std::function<void(QPainter&)>& paint)
{
    QImage device = ground();
    // Three rectangles that don't touch and lie within the 320 by 240 image. A system clip limits
    // the painter in addition to a clip that the painter sets itself, so both apply when a
    // placement has its own.
    device.paintEngine()->setSystemClip(QRegion(20, 30, 200, 120) + QRegion(260, 40, 40, 190)
                                        + QRegion(30, 200, 150, 30));
    QPainter painter(&device);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paint(painter);
    painter.end();
    return device;
}

// Compares blit() with Qt's drawImage and drawPixmap for a source with alpha and one without, on
// whole dots and between them.
TEST(Painting, ABlitThroughARepaintOfSeveralPartsGivesQtsSmoothedDotsOnTheCallingThread)
{
    QImage translucent(280, 200, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < translucent.height(); ++y) {
        // The alpha runs through the whole range from 0 to 255: at (100, 50) it is 150, with red
        // 44 and green 250. The format holds premultiplied values, so the colour must be
        // multiplied by the alpha before it is stored.
        for (int x = 0; x < translucent.width(); ++x)
            translucent.setPixel(x, y, qPremultiply(qRgba(x * 3 % 256, y * 5 % 256, 128, (x + y) % 256)));
    }
    const QPixmap opaque = QPixmap::fromImage(translucent.convertToFormat(QImage::Format_RGB32));
    struct Placement {
        const char* what;
        QTransform transform;
        QPointF at;
        std::optional<QRect> clip;
    };
    // The first placement comes to (3 + 13, 17 + 9) = (16, 26), whole dots. The second comes to
    // (12.8, 26.25), where neighbouring dots of the source have to be mixed.
    const Placement placements[] = {
        {"on whole dots, clipped as in a list",
         QTransform::fromTranslate(3, 17),
         {13, 9},
         QRect(0, 35, 320, 180)},
        {"between dots", QTransform::fromTranslate(0.5, 17.25), {12.3, 9}, std::nullopt},
    };
    const auto painted = [](const Placement& placement, const std::function<void(QPainter&)>& draw) {
        return paintedThroughParts([&](QPainter& painter) {
            // In dots of the image, as the transform isn't set yet; after it, the first
            // placement's clip would start at y = 52 and not at 35.
            if (placement.clip)
                painter.setClipRect(*placement.clip);
            painter.setTransform(placement.transform);
            draw(painter);
        });
    };
    // All blits come first: Qt's own smoothed draws are what start its pool.
    std::vector<std::pair<QImage, QImage>> blitted;
    for (const Placement& placement : placements)
        blitted.emplace_back(
            painted(placement, [&](QPainter& painter) { blit(painter, placement.at, translucent); }),
            painted(placement, [&](QPainter& painter) { blit(painter, placement.at, opaque); }));
    EXPECT_EQ(pooledThreads(), 0);

    // Goes by index because the blits were stored in the order of the placements, translucent
    // first and opaque second.
    for (std::size_t index = 0; index < std::size(placements); ++index) {
        const Placement& placement = placements[index];
        EXPECT_TRUE(
            blitted[index].first
            == painted(placement, [&](QPainter& painter) { painter.drawImage(placement.at, translucent); }))
            << placement.what << ", translucent";
        EXPECT_TRUE(
            blitted[index].second
            == painted(placement, [&](QPainter& painter) { painter.drawPixmap(placement.at, opaque); }))
            << placement.what << ", opaque";
    }
}

// Builds the expected picture from the shadow alone and a Qt composition mode, then has the filter
// put the shadow and the object together by itself.
TEST(Painting, AShadowIsPutBehindOrAroundTheObjectAsQtWouldBlendIt)
{
    QImage object(120, 90, QImage::Format_ARGB32_Premultiplied);
    object.fill(Qt::transparent);
    QPainter drawing(&object);
    drawing.setRenderHint(QPainter::Antialiasing);
    // Gives the object dots of alpha 0.7, smoothed edges and, within the white circle, full cover,
    // so the blend is tried with part, none and the whole of the shadow hidden.
    drawing.fillPath(rectPath({20, 15, 70, 50}, CornerRadii::all(12)), toColor(0x3070B0, 0.7));
    drawing.fillPath(ellipsePath({50, 30, 30, 30}), QColor(Qt::white));
    drawing.end();
    const DropShadow shadow{.distance = 6, .color = 0xFF8000, .blurX = 10, .blurY = 10, .strength = 3};
    // With the object hidden the filter leaves the bare shadow in the image, which then serves as
    // the source for both blends below.
    DropShadow alone = shadow;
    alone.hideObject = true;
    QImage shade = object;
    DropShadowFilter(alone).apply(shade, 1);

    // DestinationOver keeps the object and puts the shadow beneath it; SourceOut drops the object
    // and keeps the shadow where the object isn't. At an alpha of 0.7 both let 0.3 of the shadow
    // through, and under the white circle none.
    for (const auto& [knockout, mode] : {std::pair{false, QPainter::CompositionMode_DestinationOver},
                                         std::pair{true, QPainter::CompositionMode_SourceOut}}) {
        QImage expected = object;
        QPainter blending(&expected);
        blending.setCompositionMode(mode);
        blending.drawImage(0, 0, shade);
        blending.end();
        DropShadow cast = shadow;
        cast.knockout = knockout;
        QImage filtered = object;
        DropShadowFilter(cast).apply(filtered, 1);
        EXPECT_TRUE(filtered == expected) << knockout;
    }
}

} // namespace
