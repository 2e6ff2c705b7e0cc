#include "platform/runtime/locale/Locale.h"

#include <QDateTime>
#include <QLocale>

namespace platform {

Locale::Locale(const QString& name)
    : _parts(name.section('.', 0, 0).section('@', 0, 0).replace('_', '-').split('-'))
{
}

Locale Locale::current()
{
    const Locale named(qEnvironmentVariable(qEnvironmentVariableIsEmpty("LC_ALL") ? "LANG" : "LC_ALL"));
    const auto codeLength = named.language().size();
    return codeLength == 2 || codeLength == 3 ? named : Locale("en"); // as for "C" and "POSIX"
}

QString Locale::region() const
{
    constexpr int SCRIPT_LENGTH = 4;
    return _parts.value(_parts.value(1).size() == SCRIPT_LENGTH ? 2 : 1);
}

QString Locale::formatShort(const QDateTime& instant) const
{
    return QLocale(name()).toString(instant.toLocalTime(), QLocale::ShortFormat);
}

} // namespace platform
