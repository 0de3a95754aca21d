// The menu layout editor on its own: menu_editor_demo [cabinet folder], the current folder
// by default. Closing the window ends it.
#include <QApplication>

#include "menu_editor_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zum::MenuEditorWindow editor(argc > 1 ? argv[1] : ".");
    editor.show();
    return app.exec();
}
