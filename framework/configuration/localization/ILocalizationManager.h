#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Text.h"
#include "platform/runtime/events/EventDispatcher.h"

namespace sarvint {

class IKeyboardLayout;

/// Looks texts up by key, along the locale chain or in one locale. A missing text never raises: it is logged
/// and reads "+key+". After Event::CHANGE any look-up may have a new answer.
class ILocalizationManager : public EventDispatcher {
public:
    /// The locales that the application is built with.
    virtual QStringList getLocales() const = 0;
    virtual QStringList localeChain() const = 0;
    /// The default locale is appended unless it already comes last.
    virtual void setLocaleChain(QStringList chain) = 0;

    virtual QString getString(const QString& key) const = 0;
    virtual QString getStringForLanguage(const QString& locale, const QString& key) const = 0;

    QString getFormatString(const QString& key, const auto&... arguments) const
    {
        return formatText(getString(key), arguments...);
    }
    QString getFormatStringForLanguage(const QString& locale, const QString& key,
                                       const auto&... arguments) const
    {
        return formatText(getStringForLanguage(locale, key), arguments...);
    }

    /// The resource path of a picture.
    virtual std::optional<QString> getFlag() const = 0;
    virtual std::optional<QString> getFlagForLanguage(const QString& locale) const = 0;

    /// A new layout with every call, named after the key; null when the key names none.
    virtual std::shared_ptr<IKeyboardLayout> getKeyboardLayout(const QString& key, int state = 0) const = 0;
    virtual std::shared_ptr<IKeyboardLayout>
    getKeyboardLayoutForLanguage(const QString& locale, const QString& key, int state = 0) const = 0;
};

} // namespace sarvint
