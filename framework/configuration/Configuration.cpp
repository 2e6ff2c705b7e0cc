/*
 * Answers where files go and which language applies, through one shared instance made by setup()
 * or by the first question. Each path getter fills its optional field once, from the other getters
 * or the system, and then repeats that answer. Runtime settings live in a separate map, so they
 * can be used before setup() without creating the instance.
 */
#include "framework/configuration/Configuration.h"

#include "framework/configuration/localization/LocalizationManager.h"
#include "framework/logic/system/SystemResources.h"
#include "platform/runtime/locale/Locale.h"

namespace sarvint {
namespace {

std::shared_ptr<Configuration>& slot()
{
    // Allocated and never freed, so that it is still there for code that runs during static
    // destruction.
    static auto& instance = *new std::shared_ptr<Configuration>;
    return instance;
}

ValueMap& runtimeSettings()
{
    static auto& settings = *new ValueMap;
    return settings;
}

QString deviceLanguage()
{
    QString name = Locale::current().name();
    const auto hyphen = name.indexOf('-');
    // Only the first hyphen changes: "de-DE" becomes "de_DE", the form that the localization keys
    // use.
    return hyphen < 0 ? name : name.replace(hyphen, 1, '_');
}

// File logging is switched on by hand, with a marker file in this folder, and no log is written before that,
// so nothing else would make the folder.
void makeLogFolder()
{
    try {
        Configuration::LogPath().createDirectory();
    } catch (const IOError&) {
        // Then there is no log file, and nothing else is lost.
    }
}

} // namespace

Configuration& Configuration::setup(const Type& configurationClass)
{
    if (slot())
        throw Error("Configuration is already initialized as " + slot()->classType().name());
    if (!configurationClass.isA(typeOf<Configuration>()))
        throw Error("Class " + configurationClass.name() + " is not extending Configuration.");
    slot() = configurationClass.create<Configuration>();
    // Needs the filled slot: LogPath() goes through instance(), which would call setup() again
    // without end if the slot were still empty.
    makeLogFolder();
    return *slot();
}

Configuration& Configuration::instance()
{
    return slot() ? *slot() : setup(typeOf<Configuration>());
}

void Configuration::putRuntimeSetting(const QString& key, Value value)
{
    runtimeSettings()[key] = std::move(value);
}

Value Configuration::getRuntimeSetting(const QString& key)
{
    const auto entry = runtimeSettings().find(key);
    // Looked up with find, since operator[] would add an entry for each unknown key.
    return entry == runtimeSettings().end() ? Value() : entry->second;
}

File Configuration::reachableDirectory()
{
    const OSType os = SystemResources::OperationSystemType();
    if (os == OSType::IOS || os == OSType::WINDOWS)
        return File::applicationStorageDirectory();
    return File::externalStorageDirectory().resolvePath(SystemResources::ApplicationID());
}

File Configuration::basePath()
{
    if (!_basePath)
        _basePath = reachableDirectory();
    return *_basePath;
}

File Configuration::documentPath()
{
    if (!_documentPath) {
        const bool isIos = SystemResources::OperationSystemType() == OSType::IOS;
        _documentPath = isIos ? newFilePath() : File::documentsDirectory();
    }
    return *_documentPath;
}

File Configuration::newFilePath()
{
    // Fixed at the first question: a base path set later no longer moves it.
    if (!_newFilePath)
        _newFilePath = basePath().resolvePath(NEW_FILE_DIR);
    return *_newFilePath;
}

File Configuration::logPath()
{
    if (!_logPath)
        _logPath = basePath();
    return *_logPath;
}

QString Configuration::systemLanguage()
{
    // Unset and empty are treated alike, so either makes the device's language the answer.
    if (_systemLanguage.value_or("").isEmpty())
        _systemLanguage = deviceLanguage();
    return *_systemLanguage;
}

void Configuration::setSystemLanguage(const std::optional<QString>& language)
{
    _systemLanguage = language;
    // Asks the getter instead of passing the argument on, because the argument may be none or
    // empty and the chain needs a real locale.
    LocalizationManager::getInstance().setLocaleChain({systemLanguage()});
}

} // namespace sarvint
