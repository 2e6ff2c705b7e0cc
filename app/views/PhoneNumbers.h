#pragma once

#include <QString>

#include <array>
#include <optional>

namespace orvane {

struct Country {
    const char* name;
    int dialingCode;
    const char* region;
};

extern const std::array<Country, 248> COUNTRYS;

/// Germany's for a region that is not listed.
int countryIndexFor(const QString& region);

/// "+49" and "0171 234-5678" give "00491712345678", as the server wants it. None when no digit was typed.
std::optional<QString> buildPhoneNumber(QString dialingCode, QString typed);

} // namespace orvane
