# Where `cmake --install` and the Debian package put things. The program and its user guide name the guide's
# installed path, so it is fixed here, from the prefix the build was configured with.
include(GNUInstallDirs)

# Debian keeps a package's documents in share/doc/<package name>.
set(AMBREL_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/ambrel")
cmake_path(ABSOLUTE_PATH AMBREL_DOC_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
           OUTPUT_VARIABLE AMBREL_FULL_DOC_DIR)
set(AMBREL_USER_GUIDE "${AMBREL_FULL_DOC_DIR}/readme.html")
