#include "framework/configuration/localization/Localization.h"

#include "platform/runtime/files/File.h"
#include "platform/runtime/logging/Logger.h"
#include "platform/runtime/xml/XmlElement.h"

namespace sarvint {
namespace {

constexpr Logger logger("de.sarvint.configuration.localization::Localization");

Localization::Texts readLabels(const QString& locale, const File& file)
{
    Localization::Texts texts;
    for (const XmlElement& label : XmlElement::parse(file.read()).children()) {
        const QString key = label.attribute("name").value_or("");
        const QString text = label.attribute("value").value_or("");
        if (texts.contains(key)) {
            const QString message =
                formatText("Duplicate entry '{0}' in locale '{1}': old value='{2}', new value='{3}'", key,
                           locale, texts[key], text);
            logger.error(message);
            throw Error(message);
        }
        texts.insert(key, text);
    }
    return texts;
}

} // namespace

Localization::Localization(const std::map<QString, QString>& files,
                           const std::vector<Localization>& fallbacks)
{
    for (const auto& [locale, path] : files)
        _texts[locale] = readLabels(locale, File(path));
    for (const Localization& fallback : fallbacks)
        completeFrom(fallback);
}

const Localization::Texts* Localization::getValuesForLanguage(const QString& locale) const
{
    return hasLanguage(locale) ? &_texts.at(locale) : nullptr;
}

XmlElement Localization::toLabelFile(const QString& locale, const Texts& texts)
{
    XmlElement language("language");
    language.setAttribute("name", locale);
    for (const auto& [key, text] : std::map<QString, QString>(texts.keyValueBegin(), texts.keyValueEnd())) {
        XmlElement label = language.appendChild("label");
        label.setAttribute("name", key);
        label.setAttribute("value", text);
    }
    return language;
}

void Localization::completeFrom(const Localization& fallback)
{
    for (auto [locale, texts] : fallback._texts) {
        if (!hasLanguage(locale))
            logger.warn("Language {0} not defined in current localization", locale);
        texts.insert(_texts[locale]);
        _texts[locale] = std::move(texts);
    }
}

} // namespace sarvint
