# How everything in this project is compiled. None of it reaches a host's own targets.

if(PROJECT_IS_TOP_LEVEL AND NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
    set(CMAKE_BUILD_TYPE Release CACHE STRING "The kind of build" FORCE)
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_COMPILE_WARNING_AS_ERROR ${QX_WERROR})

# Windows finds a DLL beside the program that needs it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow -Wold-style-cast)

if(QX_SANITIZERS)
    add_compile_options(-fsanitize=${QX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QX_SANITIZERS})
endif()

# Adds the shared library qxservice::<name>.
function(qx_add_library name)
    add_library(qxservice_${name} SHARED)
    add_library(qxservice::${name} ALIAS qxservice_${name})
    string(TOUPPER ${name} upper_name)
    set_target_properties(qxservice_${name} PROPERTIES
        EXPORT_NAME ${name}
        DEFINE_SYMBOL QX_BUILDING_${upper_name}
        VERSION ${PROJECT_VERSION}
        SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
        INSTALL_RPATH $ORIGIN
    )
    if(LINUX)
        # Calls within a library go straight to their target.
        target_compile_options(qxservice_${name} PRIVATE -fno-semantic-interposition -fno-plt)
        target_link_options(qxservice_${name} PRIVATE LINKER:-Bsymbolic-functions)
    endif()
endfunction()
