/*
 * Copies the texts of a Localization into the platform's resource bundles and answers lookups from
 * there. The one service is made by `setup`, or by the first `getInstance` with BasicsLocalization
 * if `setup` has not run. Its constructor fills the bundles, and later calls read from the
 * resource manager, whose change events the service passes on to its own listeners. A missing text
 * comes back as a marked key, a missing flag or layout as an empty result.
 */
#include "framework/configuration/localization/LocalizationManagerImpl.h"

#include "framework/configuration/keyboard/layout/KeyboardLayoutFactory.h"
#include "framework/configuration/localization/BasicsLocalization.h"
#include "platform/runtime/files/File.h"
#include "platform/runtime/locale/ResourceManager.h"
#include "platform/runtime/logging/Logger.h"
#include "platform/runtime/xml/XmlElement.h"

namespace sarvint {
namespace {

constexpr auto FLAG_KEY = "IMAGE_FLAG";

// Null until the first `setup` or `getInstance` succeeds, then the same object from there on;
// nothing here deletes or replaces it.
LocalizationManagerImpl* service = nullptr;

QString markedAsMissing(const QString& key)
{
    // Keeps the gap visible on screen yet readable: "Save" becomes "+Save+".
    return '+' + key + '+';
}

std::shared_ptr<IKeyboardLayout> loadLayout(const std::optional<QString>& path, const QString& name,
                                            int state)
{
    // Yields null both when the bundle has no such asset and when the asset's path does not end in
    // lower-case ".xml".
    if (!path || !path->endsWith(".xml"))
        return nullptr;
    auto layout = KeyboardLayoutFactory::fromResourceXML(XmlElement::parse(File(*path).read()));
    layout->setName(name);
    layout->setState(state);
    return layout;
}

} // namespace

LocalizationManagerImpl::LocalizationManagerImpl(Localization localization)
    : _localization(std::move(localization)), _resources(ResourceManager::instance())
{
    _resources.addEventListener(Event::CHANGE, this, [this] { dispatchEvent(Event::CHANGE); });
    initLocales();
    logger().debug("creation complete");
}

ILocalizationManager& LocalizationManagerImpl::setup(const Localization& localization)
{
    // Also raises if `getInstance` came first, since that call has already built the service with
    // the basic texts.
    if (service)
        throw Error("setup must be called before getInstance!");
    // The pointer is set only after the constructor returns. If the constructor throws, it stays
    // null and `setup` can be tried again.
    service = new LocalizationManagerImpl(localization);
    return *service;
}

ILocalizationManager& LocalizationManagerImpl::getInstance()
{
    return service ? *service : setup(BasicsLocalization());
}

XmlElement LocalizationManagerImpl::toXML()
{
    // Works on a copy and does not create the service, so a later `setup` remains possible.
    // `texts` points into this copy, which must therefore outlive it.
    const Localization current = service ? service->_localization : BasicsLocalization();
    const auto* texts = current.getValuesForLanguage(DEFAULT_LOCALE);
    XmlElement language = Localization::toLabelFile("de-DE", texts ? *texts : Localization::Texts());
    language.setAttribute("value", "Deutsch");
    return language;
}

void LocalizationManagerImpl::initLocales()
{
    logger().debug("initLocales");
    for (const QString& locale : _resources.getLocales()) {
        const auto* texts = _localization.getValuesForLanguage(locale);
        // A locale without texts is skipped with a warning, and the remaining locales are still
        // filled.
        if (!texts) {
            logger().warn("no language found for {0}", locale);
            continue;
        }
        auto& content = _resources.bundle(locale, BUNDLE_NAME).content;
        for (const auto& [key, text] : texts->asKeyValueRange())
            content.insert(key, text);
    }
    _resources.update();
}

QStringList LocalizationManagerImpl::getLocales() const
{
    return _resources.getLocales();
}

QStringList LocalizationManagerImpl::localeChain() const
{
    return _resources.localeChain();
}

void LocalizationManagerImpl::setLocaleChain(QStringList chain)
{
    // Puts German last as the final fallback: ["en_US"] becomes ["en_US", "de_DE"], and an empty
    // chain becomes ["de_DE"]. Only the last entry is checked.
    if (!chain.endsWith(DEFAULT_LOCALE))
        chain.append(DEFAULT_LOCALE);
    _resources.setLocaleChain(std::move(chain));
    _resources.update();
}

QString LocalizationManagerImpl::getString(const QString& key) const
{
    if (const auto text = _resources.getString(BUNDLE_NAME, key))
        return *text;
    logger().error("Unlocalized resource: {0}", key);
    return markedAsMissing(key);
}

QString LocalizationManagerImpl::getStringForLanguage(const QString& locale, const QString& key) const
{
    if (const auto text = _resources.getString(BUNDLE_NAME, key, locale))
        return *text;
    logger().error("Unlocalized resource in locale: {0} --- {1}", locale, key);
    return markedAsMissing(key);
}

std::optional<QString> LocalizationManagerImpl::getFlag() const
{
    return _resources.getAsset(BUNDLE_NAME, FLAG_KEY);
}

std::optional<QString> LocalizationManagerImpl::getFlagForLanguage(const QString& locale) const
{
    return _resources.getAsset(BUNDLE_NAME, FLAG_KEY, locale);
}

std::shared_ptr<IKeyboardLayout> LocalizationManagerImpl::getKeyboardLayout(const QString& key,
                                                                            int state) const
{
    return loadLayout(_resources.getAsset(BUNDLE_NAME, key), key, state);
}

std::shared_ptr<IKeyboardLayout> LocalizationManagerImpl::getKeyboardLayoutForLanguage(const QString& locale,
                                                                                       const QString& key,
                                                                                       int state) const
{
    return loadLayout(_resources.getAsset(BUNDLE_NAME, key, locale), key, state);
}

} // namespace sarvint
