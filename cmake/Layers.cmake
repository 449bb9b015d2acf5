# A layer is a static library made of whole folders, so a new file needs no edit here.

set(ZUNO_CORE_HEADERS
    <QByteArray> <QDateTime> <QHash> <QList> <QMap> <QObject> <QPointer> <QSet> <QString> <QStringList> <QUrl>
    <QVariant> <QAbstractListModel> <algorithm> <any> <array> <chrono> <cmath> <functional> <map> <memory>
    <optional> <span> <vector>)
set(ZUNO_WIDGET_HEADERS
    ${ZUNO_CORE_HEADERS} <QApplication> <QBoxLayout> <QCheckBox> <QFrame> <QGridLayout> <QLabel> <QLineEdit>
    <QListView> <QMouseEvent> <QPainter> <QPushButton> <QScrollArea> <QStyledItemDelegate> <QWidget>)

# Sets `result` to the sources and headers below the given folders.
function(zuno_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE sources)
    list(TRANSFORM ARGN APPEND /*.h OUTPUT_VARIABLE headers)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${sources} ${headers})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(zuno_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "FOLDERS;USES;PRECOMPILE")
    zuno_sources(files ${layer_FOLDERS})
    add_library(${name} STATIC ${files})
    set_target_properties(${name} PROPERTIES AUTOMOC ON OUTPUT_NAME zuno-${name})
    # Without this, moc does not notice a header that has joined the folder.
    if(NOT files STREQUAL "${ZUNO_FILES_${name}}")
        set(ZUNO_FILES_${name} "${files}" CACHE INTERNAL "")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp)
    endif()
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${layer_USES})
    target_precompile_headers(${name} PRIVATE ${layer_PRECOMPILE})
endfunction()
