#include "platform/runtime/core/Text.h"

#include <QRegularExpression>

namespace platform {

QString substitute(const QString& pattern, const QStringList& arguments)
{
    static const QRegularExpression placeholder(R"(\{(\d{1,4})\})");
    QString result;
    qsizetype copied = 0;
    for (const auto& match : placeholder.globalMatch(pattern)) {
        const int index = match.capturedView(1).toInt();
        if (index >= arguments.size())
            continue;
        result += pattern.mid(copied, match.capturedStart() - copied) + arguments[index];
        copied = match.capturedEnd();
    }
    return result + pattern.mid(copied);
}

} // namespace platform
