# Deployment settings. Each is the cache variable ORVANE_<NAME> and the constant settings::<NAME> of the
# generated header "BuildSettings.h".
set(ORVANE_SETTING_LINES "")
macro(orvane_setting name default description)
    set(ORVANE_${name} "${default}" CACHE STRING "${description}")
    string(APPEND ORVANE_SETTING_LINES "inline constexpr auto ${name} = R\"~(${ORVANE_${name}})~\";\n")
endmacro()

orvane_setting(APPLICATION_ID "de.tessiform.orvane" "The application id, which also names the data folder")
orvane_setting(APPLICATION_NAME "Orvane" "The application's name")

orvane_setting(SUPPORT_MAIL "support@tessiform.example" "Where error reports go")
orvane_setting(SUPPORT_MAIL_IOS "support-ios@tessiform.example" "Where error reports from iOS devices go")

orvane_setting(MAKER_NAME "Tessiform" "The maker, in the legal notice")
orvane_setting(MAKER_ADDRESS "Musterstraße 1, 10115 Berlin" "The maker's postal address")
orvane_setting(MAKER_PHONE "+49 30 23125 000" "The maker's telephone number")
orvane_setting(MAKER_WEB_SITE "https://www.tessiform.example/" "The maker's web site")
orvane_setting(HOMEPAGE_QT "https://www.qt.io/" "A link of the legal notice")
orvane_setting(HOMEPAGE_CURL "https://curl.se/libcurl/" "A link of the legal notice")
orvane_setting(HOMEPAGE_PUGIXML "https://pugixml.org/" "A link of the legal notice")
orvane_setting(HOMEPAGE_SODIUM "https://libsodium.org/" "A link of the legal notice")
orvane_setting(HOMEPAGE_LIBZIP "https://libzip.org/" "A link of the legal notice")
orvane_setting(HOMEPAGE_QTKEYCHAIN "https://github.com/frankosterfeld/qtkeychain" "A link of the legal notice")
orvane_setting(HOMEPAGE_ROBOTO "https://fonts.google.com/specimen/Roboto" "A link of the legal notice")

orvane_setting(SERVER_HOST "localhost" "The message server's host")
orvane_setting(SERVER_PORT "443" "The message server's port")
orvane_setting(CA_FILE "" "A further trusted certificate (PEM)")
orvane_setting(PUSH_URL "" "The push gateway; without one, push is unsupported")
orvane_setting(PUSH_SENDER_ID "000000000000" "The project number under which an Android device registers for push")
orvane_setting(SCREEN "540x960@240" "The device's screen, WIDTHxHEIGHT@DPI")
orvane_setting(OS "" "The operating-system text that the device reports; empty for the host's")

orvane_setting(DEMO_USER "demo@example.com" "The user name of the local server's demo account")
orvane_setting(DEMO_PASSWORD "demo" "The password of the local server's demo account")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY CONTENT
"#pragma once

namespace settings {
inline constexpr auto APPLICATION_VERSION = \"@PROJECT_VERSION@\";
@ORVANE_SETTING_LINES@}
")
