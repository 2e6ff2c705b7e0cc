/*
 * Collects the phone numbers from the last login result without duplicates, or returns an empty
 * list before the first login.
 */
#include "app/session/OrvaneRuntimeSettings.h"

namespace orvane {

QStringList OrvaneRuntimeSettings::activePhoneNumbers()
{
    if (!lastLoginResult)
        return {};
    QStringList numbers;
    for (const auto& [device, linked] : lastLoginResult->links())
        numbers += linked;
    numbers.removeDuplicates();
    return numbers;
}

} // namespace orvane
