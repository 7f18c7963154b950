# Stages data/ beside the program: SVG becomes PNG, everything else is copied, and the fonts and the
# sound font are taken from the system's packages.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(VLMR_DATA_DIR ${PROJECT_BINARY_DIR}/data)
set(staged "")

macro(vlmr_stage source name)
  set(output ${VLMR_DATA_DIR}/${name})
  cmake_path(GET output PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  if("${source}" MATCHES "\\.svg$")
    cmake_path(REPLACE_EXTENSION output png)
    set(command ${RSVG_CONVERT} --output ${output} ${source})
  else()
    set(command ${CMAKE_COMMAND} -E copy ${source} ${output})
  endif()
  add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${source} VERBATIM)
  list(APPEND staged ${output})
endmacro()

file(GLOB_RECURSE authored CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data data/*)
foreach(name IN LISTS authored)
  vlmr_stage(${PROJECT_SOURCE_DIR}/data/${name} ${name})
endforeach()

# Each entry is a file of an installed package; it lands in the given folder of the staged data.
macro(vlmr_stage_system destination)
  foreach(pattern ${ARGN})
    file(GLOB_RECURSE found /usr/share/${pattern})
    if(NOT found)
      message(FATAL_ERROR "/usr/share/${pattern} is missing. Run scripts/setup.")
    endif()
    list(GET found 0 source)
    cmake_path(GET source FILENAME name)
    vlmr_stage(${source} ${destination}/${name})
  endforeach()
endmacro()

vlmr_stage_system(sound sounds/sf3/FluidR3Mono_GM.sf3)
vlmr_stage_system(fonts
  fonts/LeagueSpartan-Bold.otf
  fonts/Inter-Regular.otf fonts/Inter-Bold.otf fonts/Inter-Italic.otf
  "fonts/Courier Prime.otf" "fonts/Courier Prime Bold.otf" "fonts/Courier Prime Italic.otf"
  fonts/KaushanScript-Regular.otf)

# A file that left data/ must leave the staged copy too: terms and sounds are read by folder.
file(GLOB_RECURSE leftovers ${VLMR_DATA_DIR}/*)
list(REMOVE_ITEM leftovers ${staged})
if(leftovers)
  file(REMOVE ${leftovers})
endif()

add_custom_target(data ALL DEPENDS ${staged})
install(DIRECTORY ${VLMR_DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/vlmr)
