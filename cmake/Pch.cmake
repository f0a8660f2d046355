# Precompiled headers: most of a translation unit's compile time here is spent in Qt's Widgets headers and the
# standard library. One target, strumvalenPch, compiles them once per build directory; every target that builds on
# Qt Widgets reuses that header (strumvalen_use_pch). The profile store and music theory stay without it, so those
# layers still compile with only the headers they include; and clang-tidy reads the sources without it (cmake/Checks.cmake).
# Turn it off with -DSTRUMVALEN_PCH=OFF, for example to check that every file includes what it uses.
option(STRUMVALEN_PCH "Precompile the Qt and standard headers shared by the program's Qt targets" ON)

if(STRUMVALEN_PCH)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/strumvalenPch.cpp CONTENT "// The precompiled header's own unit.\n")
    add_library(strumvalenPch OBJECT ${PROJECT_BINARY_DIR}/strumvalenPch.cpp)
    target_link_libraries(strumvalenPch PRIVATE strumvalenSettings Qt6::Widgets)
    # The headers most of the Qt sources include. Nothing that reads a target's own macros (QtTest, GoogleTest) is
    # here: a precompiled header is valid only where the macros it looked at are defined the same way.
    target_precompile_headers(strumvalenPch PRIVATE
        <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <set> <string> <utility> <vector>
        <QAction> <QApplication> <QColor> <QDialog> <QDir> <QFile> <QImage> <QMenu> <QMenuBar> <QPainter>
        <QPushButton> <QString> <QStringList> <QTimer> <QWidget>)
endif()

# strumvalen_use_pch(target...): the targets compile with the shared precompiled header.
function(strumvalen_use_pch)
    if(STRUMVALEN_PCH)
        foreach(target IN LISTS ARGN)
            target_precompile_headers(${target} REUSE_FROM strumvalenPch)
        endforeach()
    endif()
endfunction()
