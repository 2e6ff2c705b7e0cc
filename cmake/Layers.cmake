set(EMPTY_SOURCE ${PROJECT_BINARY_DIR}/generated/Empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

# One precompiled header serves every layer. Sharing it takes equal flags, so all see Qt's widget headers.
add_library(precompiled STATIC ${EMPTY_SOURCE})
target_link_libraries(precompiled PUBLIC Qt6::Widgets)
target_precompile_headers(precompiled PRIVATE
    <QDateTime> <QHash> <QList> <QMap> <QObject> <QPainter> <QPainterPath> <QString> <QStringList> <QUrl>
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <ranges> <span> <variant>
    <vector>)

# Sets `out` to the sources below the given folders, leaving out a program's main.cpp.
function(orvane_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(orvane_layer name)
    cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;PRIVATELY" ${ARGN})
    orvane_sources(sources ${LAYER_FOLDERS})
    add_library(${name} STATIC ${sources} ${EMPTY_SOURCE})
    target_link_libraries(${name} PUBLIC ${LAYER_USES} PRIVATE ${LAYER_PRIVATELY} precompiled)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
