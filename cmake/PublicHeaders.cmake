# A library's public headers are a header set, and the build compiles each of them on its own with
# only what the library hands its users (all_verify_interface_header_sets): a public header that
# needs a library its target does not link publicly fails there, not in some later user.
set(CMAKE_VERIFY_INTERFACE_HEADER_SETS ON)

# vesper_public_headers(<target> [BASE_DIR <folder>] [FILES <header>...])
#   Declares the target's public headers: FILES, or else every .h under BASE_DIR (default
#   include/, relative to the calling folder). Their users include them relative to BASE_DIR: the
#   header set makes it the target's include folder for the build, so that needs no
#   target_include_directories() of its own.
function(vesper_public_headers target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASE_DIR" "FILES")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "vesper_public_headers(${target}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_BASE_DIR)
        set(arg_BASE_DIR include)
    endif()
    cmake_path(ABSOLUTE_PATH arg_BASE_DIR BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    if(NOT arg_FILES)
        # Re-globbed by every build, so a new header joins the set without a manual reconfigure.
        file(GLOB_RECURSE arg_FILES CONFIGURE_DEPENDS "${arg_BASE_DIR}/*.h")
    endif()
    if(NOT arg_FILES)
        message(FATAL_ERROR "vesper_public_headers(${target}): no headers under ${arg_BASE_DIR}")
    endif()
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        set(scope INTERFACE)
    else()
        set(scope PUBLIC)
    endif()
    target_sources(${target} ${scope} FILE_SET HEADERS BASE_DIRS "${arg_BASE_DIR}" FILES ${arg_FILES})
endfunction()
