/*
 * Loads label files into one hash of texts for each locale, fills gaps from fallbacks, and
 * converts texts to and from the forms used with translators. After construction the texts are
 * only read. The exports sort by key first, and the table import collects and checks everything
 * before it writes a file.
 */
#include "framework/configuration/localization/Localization.h"

#include "framework/logic/parsing/XMLHandler.h"
#include "framework/logic/system/SystemResources.h"
#include "platform/runtime/logging/Logger.h"

#include <QRegularExpression>

#include <ranges>

namespace sarvint {
namespace {

constexpr Logger logger("de.sarvint.configuration.localization::Localization");

Localization::Texts readLabels(const QString& locale, const File& file)
{
    Localization::Texts texts;
    for (const XmlElement& label : XMLHandler::readXML(file).children()) {
        const QString key = label.attribute("name").value_or("");
        const QString text = label.attribute("value").value_or("");
        // Checked before the insert, which would silently replace the first text and lose the old
        // value that the message quotes.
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

std::map<QString, QString> sortedByKey(const Localization::Texts& texts)
{
    // QHash has no dependable order; the sorted copy makes repeated exports of the same texts come
    // out alike.
    return {texts.keyValueBegin(), texts.keyValueEnd()};
}

QStringList cellsOf(const XmlElement& row)
{
    QStringList cells;
    for (const XmlElement& cell : row.children())
        cells << cell.text().trimmed();
    return cells;
}

std::map<QString, Localization::Texts> readTable(const XmlElement& table)
{
    std::map<QString, Localization::Texts> texts;
    QStringList locales;
    for (const XmlElement& row : table.children()) {
        const QStringList cells = cellsOf(row);
        // The header row "key, de_DE, en_US" yields two locales, the first cell being dropped.
        // Each gets an entry at once, so a column without texts still produces a file.
        if (locales.isEmpty()) {
            locales = cells.mid(1);
            for (const QString& locale : locales)
                texts.try_emplace(locale);
            continue;
        }
        // Three cells under two locales are allowed, a fourth has no locale to go to. A shorter
        // row passes and simply leaves its key out of the remaining locales; one without cells
        // adds nothing.
        if (cells.size() - 1 > locales.size())
            throw RangeError(formatText("The row '{0}' has more cells than the header", cells.first()));
        for (qsizetype column = 1; column < cells.size(); ++column) {
            // The first text for a key stays: later rows with the same key only fill in locales
            // that still lack it.
            if (auto& ofLocale = texts[locales[column - 1]]; !ofLocale.contains(cells.first()))
                ofLocale.insert(cells.first(), cells[column]);
        }
    }
    return texts;
}

/// A locale becomes part of a path, and must not lead anywhere else.
void requirePlainName(const QString& locale)
{
    // "de_DE" passes; "../x" does not, because neither dots nor slashes are allowed. The \A and \z
    // anchors cover the whole text, including a trailing line break.
    if (!QRegularExpression(R"(\A[\w-]+\z)").match(locale).hasMatch())
        throw ArgumentError(formatText("'{0}' is not the name of a locale", locale));
}

QString csvLine(QStringList cells)
{
    for (QString& cell : cells)
        cell = '"' + cell.replace('"', R"("")").replace("\r\n", "<BR>").replace('\n', "<BR>") + '"';
    return cells.join(';') + '\n';
}

bool onWindows()
{
    return SystemResources::OperationSystemType() == OSType::WINDOWS;
}

} // namespace

Localization::Localization(const std::map<QString, QString>& files,
                           const std::vector<Localization>& fallbacks)
{
    for (const auto& [locale, path] : files)
        _texts[locale] = readLabels(locale, File(path));
    // Order matters: an earlier fallback's texts are already in place when a later one is merged,
    // and so they win.
    for (const Localization& fallback : fallbacks)
        completeFrom(fallback);
}

const Localization::Texts* Localization::getValuesForLanguage(const QString& locale) const
{
    // The pointer leads into this object and must not outlive it.
    return hasLanguage(locale) ? &_texts.at(locale) : nullptr;
}

XmlElement Localization::toLabelFile(const QString& locale, const Texts& texts)
{
    XmlElement language("language");
    language.setAttribute("name", locale);
    for (const auto& [key, text] : sortedByKey(texts)) {
        XmlElement label = language.appendChild("label");
        label.setAttribute("name", key);
        label.setAttribute("value", text);
    }
    return language;
}

void Localization::fromHTMLTableToXML(const File& table, const File& targetDirectory)
{
    const auto columns = readTable(XMLHandler::readXML(table));
    // A pass of its own, ahead of the writing loop, so that a bad name in the last column does not
    // leave the earlier files behind.
    std::ranges::for_each(std::views::keys(columns), requirePlainName);
    for (const auto& [locale, texts] : columns)
        XMLHandler::writeXML(targetDirectory.resolvePath(locale + "/Main.xml"), toLabelFile(locale, texts));
}

void Localization::writeToFile(const QString& locale) const
{
    // Comes first, so on other systems even an unknown locale returns quietly instead of raising.
    if (!onWindows())
        return;
    if (!hasLanguage(locale))
        throw ArgumentError(formatText("There are no texts for '{0}'", locale));
    QString csv;
    for (const auto& [key, text] : sortedByKey(_texts.at(locale)))
        csv += csvLine({key, text});
    File::desktopDirectory().resolvePath("bundle_" + locale + ".csv").write(csv.toUtf8());
}

void Localization::writeToFileComplete() const
{
    if (!onWindows())
        return;
    QStringList header{"key"};
    QStringList keys;
    for (const auto& [locale, texts] : _texts) {
        header << locale;
        std::ranges::copy(std::views::keys(sortedByKey(texts)), std::back_inserter(keys));
    }
    // Keeps the first occurrence: the first locale's keys come sorted, followed by those that only
    // later locales have.
    keys.removeDuplicates();

    QString csv = csvLine(header);
    for (const QString& key : keys) {
        QStringList cells{key};
        // Walks the same ordered map as the header loop, which keeps each text under its locale. A
        // missing text becomes an empty cell.
        for (const Texts& texts : std::views::values(_texts))
            cells << texts.value(key);
        csv += csvLine(cells);
    }
    File::desktopDirectory().resolvePath("bundle.csv").write(csv.toUtf8());
}

void Localization::completeFrom(const Localization& fallback)
{
    // Works on a copy of each entry, so the fallback stays unchanged although the texts are
    // altered and moved.
    for (auto [locale, texts] : fallback._texts) {
        // Has to precede the operator[] below, which creates the missing locale. The warning does
        // not stop the merge: the locale is taken over whole.
        if (!hasLanguage(locale))
            logger.warn("Language {0} not defined in current localization", locale);
        // Own texts overwrite the fallback's: A=1, B=2 merged with an own A=x gives A=x, B=2.
        texts.insert(_texts[locale]);
        _texts[locale] = std::move(texts);
    }
}

} // namespace sarvint
