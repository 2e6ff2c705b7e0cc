#pragma once

#include "platform/runtime/events/EventDispatcher.h"

#include <QHash>
#include <QStringList>

#include <map>
#include <optional>
#include <variant>

namespace platform {

/// What one locale has under one bundle name.
struct ResourceBundle {
    /// An embedded file.
    struct Asset {
        QString path;
    };

    QHash<QString, std::variant<QString, Asset>> content;
};

/// Texts and assets by bundle name, key and locale. It starts with the bundles of
/// `assets/locales/bundles.xml`, whose locales are thus the ones that the application is built with.
class ResourceManager : public EventDispatcher {
public:
    static ResourceManager& instance();

    /// Those that have a bundle, as "de_DE".
    QStringList getLocales() const;

    /// The order in which locales are searched. At first it holds them all, the closest to the device's
    /// first.
    const QStringList& localeChain() const { return _localeChain; }
    void setLocaleChain(QStringList chain) { _localeChain = std::move(chain); }

    /// Made empty when there is none yet.
    ResourceBundle& bundle(const QString& locale, const QString& name) { return _bundles[locale][name]; }
    /// Announces Event::CHANGE. Call it when done with changing bundles or the chain.
    void update();

    /// From the given locale alone, or else from the first in the chain that has it.
    std::optional<QString> getString(const QString& bundleName, const QString& key,
                                     const std::optional<QString>& locale = std::nullopt) const;
    /// The same for the resource path of an asset.
    std::optional<QString> getAsset(const QString& bundleName, const QString& key,
                                    const std::optional<QString>& locale = std::nullopt) const;

private:
    ResourceManager();

    template<class T>
    const T* find(const QString& bundleName, const QString& key, const std::optional<QString>& locale) const;

    std::map<QString, std::map<QString, ResourceBundle>> _bundles; // by locale, then by name
    QStringList _localeChain;
};

} // namespace platform
