# Where cmake --install puts the game: the ordinary layout, or Debian's games layout (programs in
# games/, the game's own data in share/games/kova100). The programs find their data by the way
# from their own folder, so either tree works wherever it is installed.
set(KOVA_INSTALL_LAYOUT ordinary CACHE STRING
    "Install layout: ordinary, or debian-games (programs in games/, data in share/games/kova100)")
set_property(CACHE KOVA_INSTALL_LAYOUT PROPERTY STRINGS ordinary debian-games)

if(KOVA_INSTALL_LAYOUT STREQUAL "debian-games")
  # Read by GNUInstallDirs and by every install(TARGETS) without a destination.
  set(CMAKE_INSTALL_BINDIR games)
  include(GNUInstallDirs)
  set(KOVA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/kova100)
  set(KOVA_INSTALL_MODULEDIR lib/games/kova100)
  # Debian's conventions for the files beside the programs: manual pages compressed, the licence
  # as a machine-readable copyright file, a changelog.
  set(KOVA_DEBIAN_FILES ON)
elseif(KOVA_INSTALL_LAYOUT STREQUAL "ordinary")
  include(GNUInstallDirs)
  set(KOVA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kova100)
  set(KOVA_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/kova100)
  set(KOVA_DEBIAN_FILES OFF)
else()
  message(FATAL_ERROR "KOVA_INSTALL_LAYOUT is '${KOVA_INSTALL_LAYOUT}': use ordinary or debian-games")
endif()

# kova_path_from_bindir(<var> <install dir>): the way from the programs' folder to an install
# folder (KOVA_INSTALL_DATADIR, KOVA_INSTALL_MODULEDIR for modules loaded on first use), for a
# compile definition; the same under any prefix.
function(kova_path_from_bindir var install_dir)
  set(from ${CMAKE_INSTALL_BINDIR})
  set(to ${install_dir})
  foreach(dir from to)
    if(NOT IS_ABSOLUTE "${${dir}}")
      set(${dir} ${CMAKE_INSTALL_PREFIX}/${${dir}})
    endif()
  endforeach()
  file(RELATIVE_PATH relative ${from} ${to})
  set(${var} ${relative} PARENT_SCOPE)
endfunction()

# kova_gzip(<target> <outputs var> <file>...): each file compressed into this build folder as
# <name>.gz the way Debian wants (best compression, no name or time in the header), built by
# <target>.
function(kova_gzip target outputs_var)
  set(outputs)
  foreach(file ${ARGN})
    get_filename_component(name ${file} NAME)
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(
      OUTPUT ${output}
      COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${file} ${output}
      DEPENDS ${file}
      VERBATIM
    )
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  set(${outputs_var} ${outputs} PARENT_SCOPE)
endfunction()
