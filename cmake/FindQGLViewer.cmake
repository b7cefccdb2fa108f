# libQGLViewer ships neither a CMake package nor a pkg-config file.
find_path(QGLViewer_INCLUDE_DIR NAMES QGLViewer/qglviewer.h)
find_library(QGLViewer_LIBRARY NAMES QGLViewer-qt5 qglviewer-qt5 QGLViewer qglviewer)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(QGLViewer REQUIRED_VARS QGLViewer_LIBRARY QGLViewer_INCLUDE_DIR)
if(QGLViewer_FOUND AND NOT TARGET QGLViewer::QGLViewer)
  find_package(Qt5 REQUIRED COMPONENTS Xml OpenGL)
  find_package(OpenGL REQUIRED)
  add_library(QGLViewer::QGLViewer UNKNOWN IMPORTED)
  set_target_properties(QGLViewer::QGLViewer PROPERTIES
    IMPORTED_LOCATION "${QGLViewer_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${QGLViewer_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "Qt5::Widgets;Qt5::Xml;Qt5::OpenGL;OpenGL::GL;OpenGL::GLU")
endif()
mark_as_advanced(QGLViewer_INCLUDE_DIR QGLViewer_LIBRARY)
