#pragma once

#include "framework/Namespace.h"

#include <QHash>
#include <QString>

#include <map>
#include <vector>

namespace platform {
class File;
class XmlElement;
} // namespace platform

namespace sarvint {

/// The texts of a set of label files, one file for each locale:
///
///     <language name="de_DE" value="Deutsch">
///       <label name="Text size: {0}" value="Textgröße: {0}"/>
///     </language>
///
/// A value; derived classes only say which files to read.
class Localization {
public:
    using Texts = QHash<QString, QString>;

    /// `files` maps locales to paths. What they lack is taken from the first fallback that has it. Raises
    /// when a file has a key twice.
    explicit Localization(const std::map<QString, QString>& files,
                          const std::vector<Localization>& fallbacks = {});

    bool hasLanguage(const QString& locale) const { return _texts.contains(locale); }
    /// Null for a locale without texts.
    const Texts* getValuesForLanguage(const QString& locale) const;

    /// The root of a label file, with the labels sorted by key.
    static XmlElement toLabelFile(const QString& locale, const Texts& texts);

    // For working with translators.

    /// Writes "<locale>/Main.xml" for each column of a table whose first row names the locales and whose
    /// first column holds the keys. Raises, with nothing written, when a locale is no plain name or a row is
    /// too long.
    static void fromHTMLTableToXML(const File& table, const File& targetDirectory);
    /// On Windows only: "bundle_<locale>.csv" on the desktop.
    void writeToFile(const QString& locale) const;
    /// On Windows only: "bundle.csv" on the desktop, with a column for each locale.
    void writeToFileComplete() const;

private:
    void completeFrom(const Localization& fallback);

    std::map<QString, Texts> _texts;
};

} // namespace sarvint
