#pragma once

#include <QString>
#include <QStringList>

class QDateTime;

namespace platform {

/// A language, perhaps with a script and a region.
class Locale {
public:
    /// Takes "de-DE" as well as "de_DE" and "de_DE.UTF-8@euro".
    explicit Locale(const QString& name);

    /// The device's, from LC_ALL or else LANG. When they name no language it is English, without a region.
    static Locale current();

    /// With hyphens: "de-DE", "zh-Hant-TW".
    QString name() const { return _parts.join('-'); }
    QString language() const { return _parts.first(); }
    /// Empty when the name has none.
    QString region() const;

    /// The short date and the short time, in the device's time zone. Empty for an invalid instant.
    QString formatShort(const QDateTime& instant) const;

private:
    QStringList _parts;
};

} // namespace platform
