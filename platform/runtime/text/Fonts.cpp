#include "platform/runtime/text/Fonts.h"

#include "platform/runtime/core/Error.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QResource>

#include <algorithm>
#include <cmath>

namespace platform::fonts {
namespace {

/// What the embedded files hold.
constexpr auto FAMILY = "Roboto";

/// The program's pages hold the font uncompressed, so Qt reads it from there and keeps no copy of its own.
int addEmbeddedFont(const QString& path)
{
    return QFontDatabase::addApplicationFontFromData(QResource(path).uncompressedData());
}

QString loadFamily()
{
    // Qt draws with the host's copy where there is one, even with ours added, so reading ours as well would
    // only cost time and memory.
    if (const QStringList styles = QFontDatabase::styles(FAMILY);
        styles.contains("Regular") && styles.contains("Bold"))
        return FAMILY;
    addEmbeddedFont(":/fonts/Roboto-Bold.ttf");
    const auto families =
        QFontDatabase::applicationFontFamilies(addEmbeddedFont(":/fonts/Roboto-Regular.ttf"));
    if (families.isEmpty())
        throw IOError("The embedded font cannot be loaded.");
    return families.first();
}

} // namespace

QFont regular(double pixelSize)
{
    static const QString family = loadFamily();
    QFont font(family);
    font.setPixelSize(pixelSize >= 1 ? static_cast<int>(std::lround(std::min(pixelSize, 4096.0))) : 1);
    // Without hinting a text is equally wide at every zoom, so it breaks at the same places.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QFont bold(double pixelSize)
{
    QFont font = regular(pixelSize);
    font.setBold(true);
    return font;
}

double textHeight(const QString& text, const QFont& font)
{
    return QFontMetricsF(font).size(0, text).height();
}

} // namespace platform::fonts
