#include "platform/runtime/locale/ResourceManager.h"

#include "platform/runtime/files/File.h"
#include "platform/runtime/locale/Locale.h"
#include "platform/runtime/xml/XmlElement.h"

#include <ranges>

namespace platform {
namespace {

constexpr auto BUILT_IN_BUNDLES = ":/locales/bundles.xml";
/// The best guess for someone whose language is not there.
constexpr auto WORLD_LOCALE = "en_US";

QStringList closestFirst(QStringList locales, const Locale& wanted)
{
    std::ranges::stable_sort(locales, std::greater(), [&](const QString& name) {
        const Locale locale(name);
        const bool sameLanguage = locale.language() == wanted.language();
        return std::tuple(sameLanguage, sameLanguage && locale.region() == wanted.region(),
                          name == WORLD_LOCALE);
    });
    return locales;
}

} // namespace

ResourceManager::ResourceManager()
{
    for (const XmlElement& element : XmlElement::parse(File(BUILT_IN_BUNDLES).read()).children("bundle")) {
        auto& content =
            bundle(element.attribute("locale").value(), element.attribute("name").value()).content;
        for (const XmlElement& asset : element.children("asset"))
            content.insert(asset.attribute("key").value(),
                           ResourceBundle::Asset{asset.attribute("path").value()});
    }
    _localeChain = closestFirst(getLocales(), Locale::current());
}

ResourceManager& ResourceManager::instance()
{
    static auto& manager = *new ResourceManager;
    return manager;
}

QStringList ResourceManager::getLocales() const
{
    const auto locales = std::views::keys(_bundles);
    return {locales.begin(), locales.end()};
}

void ResourceManager::update()
{
    dispatchEvent(Event::CHANGE);
}

template<class T>
const T* ResourceManager::find(const QString& bundleName, const QString& key,
                               const std::optional<QString>& locale) const
{
    for (const QString& candidate : locale ? QStringList{*locale} : _localeChain) {
        const auto bundles = _bundles.find(candidate);
        if (bundles == _bundles.end() || !bundles->second.contains(bundleName))
            continue;
        const auto& content = bundles->second.at(bundleName).content;
        if (const auto entry = content.find(key); entry != content.end())
            return std::get_if<T>(&*entry);
    }
    return nullptr;
}

std::optional<QString> ResourceManager::getString(const QString& bundleName, const QString& key,
                                                  const std::optional<QString>& locale) const
{
    const auto* text = find<QString>(bundleName, key, locale);
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<QString> ResourceManager::getAsset(const QString& bundleName, const QString& key,
                                                 const std::optional<QString>& locale) const
{
    const auto* asset = find<ResourceBundle::Asset>(bundleName, key, locale);
    return asset ? std::optional(asset->path) : std::nullopt;
}

} // namespace platform
