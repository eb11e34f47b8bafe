# Installing like a desktop program: one program folder under the library
# directory with both programs and the data set beside them, launchers on the
# path, a desktop entry, the icon drawn at each size, AppStream metadata, a
# manual page, the copyright file and the changelog; and the Debian package of
# the same files, its launchers where Debian keeps games.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake)

set(TARNWICK_APP_ID org.tarnwick.Tarnwick)
set(TARNWICK_PROGRAM_DIR ${CMAKE_INSTALL_LIBDIR}/tarnwick)
set(TARNWICK_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarnwick)
set(TARNWICK_SCREENSHOT_URL "https://tarnwick.org/screenshots" CACHE STRING
  "Where the published metadata finds the screenshots of docs/")
set(TARNWICK_MAINTAINER "Tarnwick maintainers <maintainers@tarnwick.org>" CACHE STRING
  "Maintainer named in the Debian package")
set(TARNWICK_STAGE ${PROJECT_BINARY_DIR}/packaging)

set(TARNWICK_ICON_SIZES 16 32 48 64 128 256)
set(TARNWICK_INSTALL_DIRS
  ${CMAKE_INSTALL_BINDIR} ${TARNWICK_PROGRAM_DIR} ${CMAKE_INSTALL_DATADIR}/applications
  ${CMAKE_INSTALL_DATADIR}/metainfo ${CMAKE_INSTALL_MANDIR}/man6 ${CMAKE_INSTALL_MANDIR}/man1
  ${CMAKE_INSTALL_DATADIR}/bash-completion/completions ${TARNWICK_DOC_DIR})
foreach(size IN LISTS TARNWICK_ICON_SIZES)
  list(APPEND TARNWICK_INSTALL_DIRS ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Runs first: the folders this installation creates go into the install
# manifest with the files, so that uninstalling removes exactly both. Like the
# files, they are listed without DESTDIR. "make install" keeps its manifest,
# DESTDIR included, as packaging/installed.txt (CPack rewrites
# install_manifest.txt when it stages the package); the folders an earlier
# "make install" into the same place created stay listed while they are there.
install(CODE "
  set(tarnwick_created)
  foreach(dir ${TARNWICK_INSTALL_DIRS})
    set(path \"\${CMAKE_INSTALL_PREFIX}/\${dir}\")
    set(parent)
    while(NOT EXISTS \"\$ENV{DESTDIR}\${path}\" AND NOT path STREQUAL parent)
      list(APPEND tarnwick_created \"\${path}\")
      set(parent \"\${path}\")
      get_filename_component(path \"\${path}\" DIRECTORY)
    endwhile()
  endforeach()
  set(root \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
  string(LENGTH \"\$ENV{DESTDIR}\" skip)
  if(EXISTS \"${TARNWICK_STAGE}/installed.txt\")
    file(STRINGS \"${TARNWICK_STAGE}/installed.txt\" earlier)
    foreach(path IN LISTS earlier)
      string(FIND \"\${path}/\" \"\${root}/\" at)
      if(IS_DIRECTORY \"\${path}\" AND at EQUAL 0)
        string(SUBSTRING \"\${path}\" \${skip} -1 path)
        list(APPEND tarnwick_created \"\${path}\")
      endif()
    endforeach()
  endif()
  list(REMOVE_DUPLICATES tarnwick_created)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \${tarnwick_created})
")

# The programs. The data set is written at install time by the same writer
# the build uses, so the installed folder holds exactly the current set.
install(TARGETS tarnwick tarnwick-cli RUNTIME DESTINATION ${TARNWICK_PROGRAM_DIR})
if(TARGET tarnwick-builder)
  install(TARGETS tarnwick-builder RUNTIME DESTINATION ${TARNWICK_PROGRAM_DIR})
endif()
install(CODE "
  set(stage \"${TARNWICK_STAGE}/dataset\")
  file(REMOVE_RECURSE \"\${stage}\")
  file(MAKE_DIRECTORY \"\${stage}\")
  execute_process(COMMAND \"$<TARGET_FILE:tarnwick-dataset>\" \"\${stage}\" RESULT_VARIABLE written)
  if(NOT written EQUAL 0)
    message(FATAL_ERROR \"Could not write the data set into \${stage}\")
  endif()
  file(GLOB dataset \"\${stage}/*.dll\")
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${TARNWICK_PROGRAM_DIR}\" TYPE FILE
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ FILES \${dataset})
")

# Launchers: relative links, so that an installation moved under DESTDIR or
# another prefix still starts the programs in its own program folder (the
# program finds its folder through the link).
file(RELATIVE_PATH TARNWICK_BIN_TO_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_LIBDIR}/tarnwick)
file(MAKE_DIRECTORY ${TARNWICK_STAGE}/bin)
set(TARNWICK_LAUNCHERS)
foreach(program tarnwick tarnwick-builder tarnwick-cli)
  if(TARGET ${program})
    file(CREATE_LINK ${TARNWICK_BIN_TO_PROGRAM}/${program} ${TARNWICK_STAGE}/bin/${program} SYMBOLIC)
    list(APPEND TARNWICK_LAUNCHERS ${TARNWICK_STAGE}/bin/${program})
  endif()
endforeach()
install(PROGRAMS ${TARNWICK_LAUNCHERS} DESTINATION ${CMAKE_INSTALL_BINDIR})

# Icons: the ringed planet drawn at each size, written as the icon maker reads it.
add_executable(tarnwick-icon ${CMAKE_CURRENT_LIST_DIR}/MakeIcon.cpp)
target_link_libraries(tarnwick-icon PRIVATE Qt6::Gui)
target_compile_features(tarnwick-icon PRIVATE cxx_std_20)
set(TARNWICK_ICONS)
foreach(size IN LISTS TARNWICK_ICON_SIZES)
  # The ringed planet drawn at this size (tools/draw_app_icon.py).
  set(TARNWICK_LOGO ${PROJECT_SOURCE_DIR}/assets/AppIcon_${size}.png)
  set(icon ${TARNWICK_STAGE}/icons/${size}x${size}/apps/${TARNWICK_APP_ID}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TARNWICK_STAGE}/icons/${size}x${size}/apps
    COMMAND tarnwick-icon ${TARNWICK_LOGO} ${size} ${icon}
    DEPENDS tarnwick-icon ${TARNWICK_LOGO}
    COMMENT "Copying the ${size} pixel icon" VERBATIM)
  list(APPEND TARNWICK_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages and the changelog are installed compressed, reproducibly (no
# name or time stamp in the archive): FILE becomes FOLDER/FILE.gz under the stage.
set(TARNWICK_COMPRESSED)
function(tarnwick_compressed source folder what)
  get_filename_component(name ${source} NAME)
  set(compressed ${TARNWICK_STAGE}/${folder}/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TARNWICK_STAGE}/${folder}/${name}
    COMMAND gzip -9nf ${TARNWICK_STAGE}/${folder}/${name}
    DEPENDS ${source}
    COMMENT "Compressing ${what}" VERBATIM)
  set(TARNWICK_COMPRESSED ${TARNWICK_COMPRESSED} ${compressed} PARENT_SCOPE)
endfunction()

# The manual page.
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarnwick.6 ${TARNWICK_STAGE}/tarnwick.6 @ONLY)
file(WRITE ${TARNWICK_STAGE}/tarnwick-builder.6 ".so man6/tarnwick.6\n")
foreach(page tarnwick tarnwick-builder)
  tarnwick_compressed(${TARNWICK_STAGE}/${page}.6 man "the manual page ${page}.6")
  install(FILES ${TARNWICK_STAGE}/man/${page}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()

# The copyright file and the changelog, as Debian asks of every package.
tarnwick_compressed(${CMAKE_CURRENT_LIST_DIR}/changelog doc "the changelog")
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${TARNWICK_STAGE}/doc/changelog.gz
  DESTINATION ${TARNWICK_DOC_DIR})

# The command line's manual page and its bash completion, where Debian's
# bash-completion looks for them by the command's name.
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarnwick-cli.1 ${TARNWICK_STAGE}/tarnwick-cli.1 @ONLY)
tarnwick_compressed(${TARNWICK_STAGE}/tarnwick-cli.1 man "the manual page tarnwick-cli.1")
install(FILES ${TARNWICK_STAGE}/man/tarnwick-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tarnwick-cli.bash RENAME tarnwick-cli
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

add_custom_target(tarnwick_packaging ALL DEPENDS ${TARNWICK_ICONS} ${TARNWICK_COMPRESSED})

# Desktop entry and AppStream metadata, the releases taken from the changelog.
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/changelog)
tarnwick_changelog_releases(${CMAKE_CURRENT_LIST_DIR}/changelog ${PROJECT_VERSION} TARNWICK_RELEASES)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${TARNWICK_APP_ID}.metainfo.xml.in
  ${TARNWICK_STAGE}/${TARNWICK_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${TARNWICK_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TARNWICK_STAGE}/${TARNWICK_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package: the same installation under /usr, the launchers in
# /usr/games (DebianGames.cmake moves them there when CPack has staged the files).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwick)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${TARNWICK_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference book for a space trading and combat game")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Base and commodity prices, factions, guns, turrets, missiles, mines,
shields, thrusters and ships, and a universe map with a map of each
system, read from the data set that comes with the program.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianGames.cmake)
set(CPACK_TARNWICK_BINDIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_TARNWICK_PROGRAM_DIR ${TARNWICK_PROGRAM_DIR})
set(CPACK_TARNWICK_LAUNCHERS)
foreach(launcher IN LISTS TARNWICK_LAUNCHERS)
  get_filename_component(name ${launcher} NAME)
  list(APPEND CPACK_TARNWICK_LAUNCHERS ${name})
endforeach()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the form kit asks for, and the platform plugins without which Qt
# shows no window (the Qt libraries only recommend them).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-liberation2, qt6-qpa-plugins")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

# The whole road in a test: install, start, validate, uninstall, package. It
# uses the Release build of build/, which it builds first if needed.
if(TARNWICK_BUILD_TESTS)
  add_test(NAME InstallAndPackage
    COMMAND sh ${CMAKE_CURRENT_LIST_DIR}/test-install.sh ${PROJECT_SOURCE_DIR})
  set_tests_properties(InstallAndPackage PROPERTIES TIMEOUT 1500)
endif()
