# How a folder becomes a library. Sources are found by folder, so a new file needs no entry here.

# A set of precompiled headers that many targets share. Each user must link the same Qt modules.
function(morvel_precompiled name)
    cmake_parse_arguments(ARG "" "" "LINKS;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

function(morvel_use_precompiled target headers)
    target_link_libraries(${target} PRIVATE ${headers})
    target_precompile_headers(${target} REUSE_FROM ${headers})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF AUTOGEN_ORIGIN_DEPENDS OFF)
endfunction()

# morvel_library(<target> <folder> PRECOMPILED <set> [EXCEPT <regex>] [LINKS <targets>])
function(morvel_library target folder)
    cmake_parse_arguments(ARG "" "PRECOMPILED;EXCEPT" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp ${folder}/*.h)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # moc runs again only when a file that it has seen changes, and so would miss a header that is new.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_link_libraries(${target} PUBLIC ${ARG_LINKS})
    morvel_use_precompiled(${target} ${ARG_PRECOMPILED})
endfunction()

# A folder with rules at its top and screens in ui/. The rules do not link Qt Widgets.
# morvel_module(<name> <folder> ABOVE <names of the modules it builds on>)
function(morvel_module name folder)
    cmake_parse_arguments(ARG "" "" "ABOVE" ${ARGN})
    list(TRANSFORM ARG_ABOVE PREPEND morvel_ OUTPUT_VARIABLE rules)
    list(TRANSFORM rules APPEND _ui OUTPUT_VARIABLE screens)
    morvel_library(morvel_${name} ${folder} PRECOMPILED rules_headers EXCEPT /ui/ LINKS morvel_core ${rules})
    morvel_library(morvel_${name}_ui ${folder}/ui PRECOMPILED screen_headers
        LINKS morvel_${name} morvel_widgets ${screens})
endfunction()
