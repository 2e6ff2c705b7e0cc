find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg Multimedia)
find_package(Qt6Keychain REQUIRED)
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

find_path(ROBOTO_DIR Roboto-Regular.ttf REQUIRED
    PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF
    DOC "The folder that holds Roboto-Regular.ttf and Roboto-Bold.ttf")
