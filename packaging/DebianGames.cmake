# Run by CPack on the staged Debian package, before it is packed: Debian keeps
# the launchers of games in /usr/games, so the package's launchers move there
# and point at the same program folder. "make install" keeps them in bin/.
set(prefix "${CPACK_PACKAGING_INSTALL_PREFIX}")
set(root "${CPACK_TEMPORARY_DIRECTORY}${prefix}")
file(RELATIVE_PATH to_program "${prefix}/games" "${prefix}/${CPACK_TARNWICK_PROGRAM_DIR}")
file(MAKE_DIRECTORY "${root}/games")
foreach(name IN LISTS CPACK_TARNWICK_LAUNCHERS)
  file(REMOVE "${root}/${CPACK_TARNWICK_BINDIR}/${name}")
  file(CREATE_LINK "${to_program}/${name}" "${root}/games/${name}" SYMBOLIC)
endforeach()
file(GLOB left "${root}/${CPACK_TARNWICK_BINDIR}/*")
if(left)
  message(FATAL_ERROR "The package would install into both games/ and ${CPACK_TARNWICK_BINDIR}/: ${left}")
endif()
file(REMOVE_RECURSE "${root}/${CPACK_TARNWICK_BINDIR}")
