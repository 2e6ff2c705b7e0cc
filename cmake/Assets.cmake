# Embeds assets/<path> as the resource ":/<path>", and the two fonts under ":/fonts/". Nothing is compressed,
# so a resource is read straight from the program's pages.
file(GLOB_RECURSE assets CONFIGURE_DEPENDS assets/*)
add_library(orvane_assets STATIC ${EMPTY_SOURCE})
target_link_libraries(orvane_assets PRIVATE Qt6::Core)
qt_add_resources(orvane_assets assets PREFIX / BASE assets FILES ${assets} OPTIONS --no-compress)
qt_add_resources(orvane_assets fonts PREFIX /fonts BASE ${ROBOTO_DIR}
    FILES ${ROBOTO_DIR}/Roboto-Regular.ttf ${ROBOTO_DIR}/Roboto-Bold.ttf OPTIONS --no-compress)
target_link_libraries(platform_runtime PUBLIC orvane_assets)
