# Artwork and the icon font of the application, added to the QML module's resources.
#
# Included from app/CMakeLists.txt after the module target ${TESMOR_APP_TARGET} exists.
# The drawings are SVG sources under assets/src/, rendered to PNG at build time with
# rsvg-convert (Debian package librsvg2-bin). Resource paths:
#   qrc:/assets/logo.png                     the Tesmor Manager logo (mark and wordmark)
#   qrc:/assets/icons/budget.png             Expenses tile
#   qrc:/assets/icons/bill.png               Payments tile
#   qrc:/assets/icons/key-card.png           Rates tile
#   qrc:/assets/icons/badge.png              Employees tile
#   qrc:/assets/icons/none.png               no mini-app chosen
#   qrc:/assets/fonts/MaterialIcons-Regular.ttf
#       Material Icons (Apache-2.0, Debian package fonts-material-design-icons-iconfont);
#       Theme.iconFont names its family, icons are written by ligature name ("phone").

find_program(TESMOR_RSVG_CONVERT rsvg-convert REQUIRED)
set(TESMOR_ICON_FONT_FILE
    /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf
    CACHE FILEPATH "Material Icons font bundled into the application")
if(NOT EXISTS "${TESMOR_ICON_FONT_FILE}")
  message(FATAL_ERROR "Material Icons font not found at ${TESMOR_ICON_FONT_FILE}: "
                      "install fonts-material-design-icons-iconfont or set TESMOR_ICON_FONT_FILE")
endif()

set(tesmor_asset_src ${CMAKE_CURRENT_LIST_DIR}/src)
set(tesmor_asset_out ${CMAKE_CURRENT_BINARY_DIR}/assets)

# name | width in pixels | path inside the resources (below assets/)
set(tesmor_drawings
  "logo|848|logo.png"
  "budget|256|icons/budget.png"
  "bill|256|icons/bill.png"
  "key-card|256|icons/key-card.png"
  "badge|256|icons/badge.png"
  "none|256|icons/none.png"
)

set(tesmor_asset_files)
foreach(entry ${tesmor_drawings})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 width)
  list(GET fields 2 target_path)
  set(png ${tesmor_asset_out}/${target_path})
  get_filename_component(png_dir ${png} DIRECTORY)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${png_dir}
    COMMAND ${TESMOR_RSVG_CONVERT} --width ${width} --keep-aspect-ratio
            --output ${png} ${tesmor_asset_src}/${name}.svg
    DEPENDS ${tesmor_asset_src}/${name}.svg
    COMMENT "Drawing assets/${target_path}"
    VERBATIM)
  list(APPEND tesmor_asset_files ${png})
endforeach()

set(tesmor_icon_font ${tesmor_asset_out}/fonts/MaterialIcons-Regular.ttf)
add_custom_command(
  OUTPUT ${tesmor_icon_font}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TESMOR_ICON_FONT_FILE} ${tesmor_icon_font}
  DEPENDS ${TESMOR_ICON_FONT_FILE}
  COMMENT "Bundling the Material Icons font"
  VERBATIM)
list(APPEND tesmor_asset_files ${tesmor_icon_font})

qt_add_resources(${TESMOR_APP_TARGET} "tesmor_assets"
  PREFIX "/"
  BASE ${CMAKE_CURRENT_BINARY_DIR}
  FILES ${tesmor_asset_files})
