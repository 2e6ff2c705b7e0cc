#pragma once

#include "platform/ui/controls/RenderedPicture.h"

#include <QCache>
#include <QHash>
#include <QString>

namespace platform {

/// Renders each picture once for each size in dots, and forgets the least used ones when they take too much
/// memory. A picture as large as a screen is kept only by those who show it.
class PictureCache {
public:
    static PictureCache& instance();

    /// The picture's own size; invalid when it cannot be read.
    QSizeF naturalSize(const QString& source);
    /// `smooth` matters only for a bitmap: a vector picture is sharp at any size.
    RenderedPicture picture(const QString& source, QSize dots, bool smooth);
    /// The same, rendered now and kept nowhere.
    static RenderedPicture renderAfresh(const QString& source, QSize dots, bool smooth);

private:
    PictureCache() = default;

    static constexpr qsizetype CAPACITY_BYTES = 1 << 20;

    QHash<QString, QSizeF> _naturalSizes;
    QCache<QString, RenderedPicture> _pictures{CAPACITY_BYTES};
};

} // namespace platform
