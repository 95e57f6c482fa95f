# Debian packages of the two programs, made by CPack from this one project:
#   cmake --build --preset default --target package      -> build/tesmor-manager_*.deb, build/tesmor-server_*.deb
#
# tesmor-manager: the application, its desktop entry, its icon in the hicolor sizes (drawn from
#   the logo's mark) and its AppStream metadata.
# tesmor-server: the server, /etc/tesmor/tesmor-server.ini (a conffile), a hardened systemd unit
#   running it as the system user `tesmor` with its data in /var/lib/tesmor, and the maintainer
#   scripts that create and remove that user.
#
# Included from the top-level CMakeLists.txt when both programs are built.

set(tesmor_pkg_src ${CMAKE_CURRENT_LIST_DIR})
# The day this version was released (the Debian changelog's date; the AppStream metadata names
# the same day).
set(TESMOR_RELEASE_DATE "Tue, 15 Dec 2026 12:00:00 +0000")
set(tesmor_pkg_out ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${tesmor_pkg_out})

# --- tesmor-manager -------------------------------------------------------------------------

install(TARGETS tesmor-manager RUNTIME DESTINATION bin COMPONENT manager)
# The application's own library (its screens and their logic), private to the program.
install(TARGETS tesmor_app LIBRARY DESTINATION lib/tesmor-manager NAMELINK_SKIP COMPONENT manager)
install(FILES ${tesmor_pkg_src}/tz.co.tesmor.manager.desktop
        DESTINATION share/applications COMPONENT manager)
configure_file(${tesmor_pkg_src}/tz.co.tesmor.manager.metainfo.xml
               ${tesmor_pkg_out}/tz.co.tesmor.manager.metainfo.xml @ONLY)
install(FILES ${tesmor_pkg_out}/tz.co.tesmor.manager.metainfo.xml
        DESTINATION share/metainfo COMPONENT manager)
install(FILES ${tesmor_pkg_src}/tesmor-manager.svg
        DESTINATION share/icons/hicolor/scalable/apps COMPONENT manager)

find_program(TESMOR_RSVG_CONVERT rsvg-convert REQUIRED)
set(tesmor_icons)
foreach(size 16 24 32 48 64 128 256 512)
  set(icon ${tesmor_pkg_out}/icons/${size}x${size}/tesmor-manager.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${tesmor_pkg_out}/icons/${size}x${size}
    COMMAND ${TESMOR_RSVG_CONVERT} -w ${size} -h ${size} ${tesmor_pkg_src}/tesmor-manager.svg -o ${icon}
    DEPENDS ${tesmor_pkg_src}/tesmor-manager.svg
    COMMENT "Drawing the ${size}x${size} application icon"
    VERBATIM)
  list(APPEND tesmor_icons ${icon})
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps COMPONENT manager)
endforeach()
add_custom_target(tesmor-icons ALL DEPENDS ${tesmor_icons})

# --- tesmor-server --------------------------------------------------------------------------

install(TARGETS tesmor-server RUNTIME DESTINATION bin COMPONENT server)

# The example configuration with the packaged paths: the data lives in /var/lib/tesmor, the demo
# section is left out (a real facility is made with create-facility).
file(READ ${CMAKE_SOURCE_DIR}/config/tesmor-server.ini tesmor_ini)
string(REPLACE "database = sqlite:data/tesmor.sqlite" "database = sqlite:/var/lib/tesmor/tesmor.sqlite"
       tesmor_ini "${tesmor_ini}")
string(REPLACE "images = images" "images = /var/lib/tesmor/images" tesmor_ini "${tesmor_ini}")
string(REPLACE "spool_dir = sms" "spool_dir = /var/lib/tesmor/sms" tesmor_ini "${tesmor_ini}")
string(REPLACE "folder = backups" "folder = /var/lib/tesmor/backups" tesmor_ini "${tesmor_ini}")
string(REGEX REPLACE "\n\\[demo\\][^[]*" "\n" tesmor_ini "${tesmor_ini}")
file(WRITE ${tesmor_pkg_out}/tesmor-server.ini "${tesmor_ini}")
install(FILES ${tesmor_pkg_out}/tesmor-server.ini DESTINATION /etc/tesmor
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ COMPONENT server)

file(READ ${CMAKE_SOURCE_DIR}/config/tesmor-server.service tesmor_unit)
string(REPLACE "/usr/local/bin/tesmor-server" "/usr/bin/tesmor-server" tesmor_unit "${tesmor_unit}")
# The package creates the user and the folders; the unit's own install notes do not apply.
string(REGEX REPLACE "^#[^\n]*\n(#[^\n]*\n)*" "# systemd unit of the Tesmor facility server (package tesmor-server).\n"
       tesmor_unit "${tesmor_unit}")
string(REPLACE "[Unit]\n" "[Unit]\nDocumentation=file:///usr/share/doc/tesmor-server/operations.md.gz\n"
       tesmor_unit "${tesmor_unit}")
file(WRITE ${tesmor_pkg_out}/tesmor-server.service "${tesmor_unit}")
install(FILES ${tesmor_pkg_out}/tesmor-server.service DESTINATION /lib/systemd/system COMPONENT server)

# The daily backup: a oneshot service running `backup` as the service's user, and its timer
# (enabled by the postinst).
foreach(unit tesmor-backup.service tesmor-backup.timer)
  file(READ ${CMAKE_SOURCE_DIR}/config/${unit} tesmor_backup_unit)
  string(REPLACE "/usr/local/bin/tesmor-server" "/usr/bin/tesmor-server" tesmor_backup_unit "${tesmor_backup_unit}")
  string(REGEX REPLACE "^#[^\n]*\n(#[^\n]*\n)*" "# ${unit} of the Tesmor facility server (package tesmor-server).\n"
         tesmor_backup_unit "${tesmor_backup_unit}")
  string(REPLACE "[Unit]\n" "[Unit]\nDocumentation=file:///usr/share/doc/tesmor-server/operations.md.gz\n"
         tesmor_backup_unit "${tesmor_backup_unit}")
  file(WRITE ${tesmor_pkg_out}/${unit} "${tesmor_backup_unit}")
  install(FILES ${tesmor_pkg_out}/${unit} DESTINATION /lib/systemd/system COMPONENT server)
endforeach()
# The SMS relay's unit beside it, off until the administrator enables it.
file(READ ${CMAKE_SOURCE_DIR}/config/tesmor-sms-relay.service tesmor_relay_unit)
string(REPLACE "/usr/local/bin/tesmor-server" "/usr/bin/tesmor-server" tesmor_relay_unit
       "${tesmor_relay_unit}")
string(REGEX REPLACE "^#[^\n]*\n(#[^\n]*\n)*"
       "# systemd unit of the Tesmor SMS relay (package tesmor-server), off until\n# systemctl enable --now tesmor-sms-relay (see operations.md, \"SMS: the provider, the spool and its relay\").\n"
       tesmor_relay_unit "${tesmor_relay_unit}")
string(REPLACE "[Unit]\n" "[Unit]\nDocumentation=file:///usr/share/doc/tesmor-server/operations.md.gz\n"
       tesmor_relay_unit "${tesmor_relay_unit}")
file(WRITE ${tesmor_pkg_out}/tesmor-sms-relay.service "${tesmor_relay_unit}")
install(FILES ${tesmor_pkg_out}/tesmor-sms-relay.service DESTINATION /lib/systemd/system
        COMPONENT server)

# --- documents of both ----------------------------------------------------------------------

find_program(TESMOR_GZIP gzip REQUIRED)
set(tesmor_docs)
foreach(pkg manager server)
  set(changelog ${tesmor_pkg_out}/${pkg}/changelog.gz)
  file(MAKE_DIRECTORY ${tesmor_pkg_out}/${pkg})
  file(CONFIGURE OUTPUT ${tesmor_pkg_out}/${pkg}/changelog CONTENT
       "tesmor-${pkg} (${PROJECT_VERSION}) stable; urgency=medium\n\n  * Release ${PROJECT_VERSION}.\n\n -- Tesmor <support@tesmor.co.tz>  ${TESMOR_RELEASE_DATE}\n")
  add_custom_command(
    OUTPUT ${changelog}
    COMMAND ${TESMOR_GZIP} -9nc ${tesmor_pkg_out}/${pkg}/changelog > ${changelog}
    DEPENDS ${tesmor_pkg_out}/${pkg}/changelog
    VERBATIM)
  list(APPEND tesmor_docs ${changelog})
  install(FILES ${changelog} DESTINATION share/doc/tesmor-${pkg} COMPONENT ${pkg})
  install(FILES ${tesmor_pkg_src}/copyright DESTINATION share/doc/tesmor-${pkg} COMPONENT ${pkg})
endforeach()
set(tesmor_ops ${tesmor_pkg_out}/server/operations.md.gz)
add_custom_command(
  OUTPUT ${tesmor_ops}
  COMMAND ${TESMOR_GZIP} -9nc ${CMAKE_SOURCE_DIR}/docs/operations.md > ${tesmor_ops}
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/operations.md
  VERBATIM)
install(FILES ${tesmor_ops} DESTINATION share/doc/tesmor-server COMPONENT server)
# The owner's guide names this example of the file `import-rooms` reads.
install(FILES ${CMAKE_SOURCE_DIR}/docs/rooms-example.csv DESTINATION share/doc/tesmor-server
        COMPONENT server)
add_custom_target(tesmor-package-docs ALL DEPENDS ${tesmor_docs} ${tesmor_ops})

# --- CPack ----------------------------------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_VENDOR "Tesmor")
set(CPACK_PACKAGE_CONTACT "Tesmor <support@tesmor.co.tz>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Each package's own description below starts with its summary line; an empty project summary
# keeps CPack from putting the project's in front of it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL manager server)
set(CPACK_COMPONENTS_GROUPING ONE_PER_GROUP)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tesmor <support@tesmor.co.tz>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tesmor.co.tz/")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# dpkg-shlibdeps finds the application's private library where the build made it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/app)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)

set(CPACK_DEBIAN_MANAGER_PACKAGE_NAME tesmor-manager)
set(CPACK_DEBIAN_MANAGER_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_MANAGER_DESCRIPTION [=[Front desk and back office of a hotel, lodge or guest house
Tesmor Manager is the staff application of a hotel, lodge or guest house.
Staff sign in with a phone number and password and run the front desk and
the back office from one window: walk-in bookings with a payment split over
cash, mobile money, card and debt; check-in and check-out; changes of stays;
express check-in by QR code; debts, rates and rooms, employees, the expense
book and the day's report. It talks to the facility's Tesmor server
(package tesmor-server).]=])
# The QML modules the application imports are loaded at run time, so shlibdeps cannot see them;
# the file dialogs (Qt Quick's own, non-native) load Qt.labs.folderlistmodel themselves.
set(CPACK_DEBIAN_MANAGER_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtquick-shapes, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, qml6-module-qt5compat-graphicaleffects, qml6-module-qtmultimedia, fonts-dejavu-core")

set(CPACK_DEBIAN_SERVER_PACKAGE_NAME tesmor-server)
set(CPACK_DEBIAN_SERVER_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVER_DESCRIPTION [=[Facility server of the Tesmor Manager application
The server behind the Tesmor Manager application: accounts and sessions,
bookings and stays, payments and debts, rates and rooms, employees, the
expense book and the day's report, on SQLite or PostgreSQL. Runs as the
system service tesmor-server under its own user, with its data in
/var/lib/tesmor.]=])
set(CPACK_DEBIAN_SERVER_PACKAGE_DEPENDS "adduser, libqt6sql6-sqlite, fonts-dejavu-core")
set(CPACK_DEBIAN_SERVER_PACKAGE_RECOMMENDS "libqt6sql6-psql")
foreach(script postinst postrm prerm conffiles)
  configure_file(${tesmor_pkg_src}/server-${script} ${tesmor_pkg_out}/server/${script} COPYONLY)
endforeach()
set(CPACK_DEBIAN_SERVER_PACKAGE_CONTROL_EXTRA
    ${tesmor_pkg_out}/server/postinst ${tesmor_pkg_out}/server/postrm
    ${tesmor_pkg_out}/server/prerm ${tesmor_pkg_out}/server/conffiles)

include(CPack)
