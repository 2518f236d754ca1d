# jarv_sources(<variable> <folder>): every source file in and below the folder.
function(jarv_sources variable folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# jarv_floor(<name> [<floor below>]): the folder src/<name> as the static library jarv_<name>.
function(jarv_floor name)
    jarv_sources(sources "${PROJECT_SOURCE_DIR}/src/${name}")
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(jarv_${name} STATIC ${sources})
    target_include_directories(jarv_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    if(ARGV1)
        target_link_libraries(jarv_${name} PUBLIC jarv_${ARGV1})
    endif()
endfunction()
