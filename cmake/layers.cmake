# Lists every source file below a folder of the project.
function(vlmr_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes one library of a folder. It links only what USES names, so that a layer cannot call upwards.
function(vlmr_add_layer name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" USES)
  vlmr_sources(sources ${folder})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_USES})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})
  endif()
endfunction()
