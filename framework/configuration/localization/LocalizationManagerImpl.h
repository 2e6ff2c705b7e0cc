/*
 * Declares the service that keeps a copy of the installed Localization and a reference to the
 * platform's resource manager. Lookups go to the resource manager, and the copy is read when the
 * bundles are filled and when the German texts are exported.
 */
#pragma once

#include "framework/configuration/localization/ILocalizationManager.h"
#include "framework/configuration/localization/Localization.h"

namespace platform {
class ResourceManager;
class XmlElement;
} // namespace platform

namespace sarvint {

/// Installs a localization's texts in the platform's resource manager, once, and answers from there.
class LocalizationManagerImpl final : public ILocalizationManager {
    REFLECT(LocalizationManagerImpl, "de.sarvint.configuration.localization", Object)

public:
    // Used both as the last entry that `setLocaleChain` ensures and as the language that `toXML`
    // exports.
    static constexpr auto DEFAULT_LOCALE = "de_DE";
    static constexpr auto BUNDLE_NAME = "Main";

    static ILocalizationManager& setup(const Localization& localization);
    static ILocalizationManager& getInstance();
    /// The German texts as a label file.
    static XmlElement toXML();

    QStringList getLocales() const override;
    QStringList localeChain() const override;
    void setLocaleChain(QStringList chain) override;

    QString getString(const QString& key) const override;
    QString getStringForLanguage(const QString& locale, const QString& key) const override;

    std::optional<QString> getFlag() const override;
    std::optional<QString> getFlagForLanguage(const QString& locale) const override;

    std::shared_ptr<IKeyboardLayout> getKeyboardLayout(const QString& key, int state) const override;
    std::shared_ptr<IKeyboardLayout> getKeyboardLayoutForLanguage(const QString& locale, const QString& key,
                                                                  int state) const override;

private:
    // Private, so that `setup` stays the one place that creates the service.
    explicit LocalizationManagerImpl(Localization localization);

    void initLocales();

    // Owned by value, so the caller's object may go away after `setup`. Changing that object later
    // has no effect here.
    Localization _localization;
    ResourceManager& _resources;
};

} // namespace sarvint
