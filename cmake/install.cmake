include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/qxservice)

install(TARGETS qxservice_platform qxservice_records EXPORT qxservice-targets)
install(DIRECTORY include/ TYPE INCLUDE)
install(EXPORT qxservice-targets NAMESPACE qxservice:: DESTINATION ${package_dir})

# A new field changes a record's layout, so only patch releases are interchangeable.
write_basic_package_version_file(qxservice-config-version.cmake COMPATIBILITY SameMinorVersion)
install(FILES cmake/qxservice-config.cmake ${PROJECT_BINARY_DIR}/qxservice-config-version.cmake
    DESTINATION ${package_dir}
)
