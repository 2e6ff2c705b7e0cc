#pragma once

#include "framework/Namespace.h"
#include "platform/runtime/core/Value.h"
#include "platform/runtime/files/File.h"

namespace sarvint {

/// Where the application keeps its files, which language the device speaks, and a few values for the length
/// of the run. An application changes the answers with a subclass that has a REFLECT line and a public
/// default constructor.
class Configuration : public Object {
    REFLECT(Configuration, "de.sarvint.configuration", Object)

public:
    static constexpr auto NEW_FILE_DIR = "files";

    /// Makes the one instance from that class, and the log folder. It must come before every other use: the
    /// first question otherwise makes a plain Configuration, and this raises.
    static Configuration& setup(const Type& configurationClass);

    static File BasePath() { return instance().basePath(); }
    static File DocumentPath() { return instance().documentPath(); }
    static File NewFilePath() { return instance().newFilePath(); }
    static File LogPath() { return instance().logPath(); }

    /// A locale's name, such as "de_DE".
    static QString SystemLanguage() { return instance().systemLanguage(); }
    /// Also switches the texts to that language. None, or the empty text, stands for the device's.
    static void SetSystemLanguage(const std::optional<QString>& language)
    {
        instance().setSystemLanguage(language);
    }

    static void putRuntimeSetting(const QString& key, Value value);
    /// Null for an unknown key.
    static Value getRuntimeSetting(const QString& key);

protected:
    // Each getter works its value out once, from the other getters, so an override moves all that builds on
    // it.
    virtual File basePath();
    virtual void setBasePath(std::optional<File> path) { _basePath = std::move(path); }
    virtual File documentPath();
    virtual void setDocumentPath(std::optional<File> path) { _documentPath = std::move(path); }
    virtual File newFilePath();
    virtual void setNewFilePath(std::optional<File> path) { _newFilePath = std::move(path); }
    virtual File logPath();
    virtual void setLogPath(std::optional<File> path) { _logPath = std::move(path); }
    virtual QString systemLanguage();
    virtual void setSystemLanguage(const std::optional<QString>& language);

    /// Where files go that the user should be able to fetch: the application's folder on the memory card, or,
    /// on the systems that have no card, its private storage.
    static File reachableDirectory();

    std::optional<File> _basePath;
    std::optional<File> _documentPath;
    std::optional<File> _newFilePath;
    std::optional<File> _logPath;
    std::optional<QString> _systemLanguage;

private:
    static Configuration& instance();
};

} // namespace sarvint
