#pragma once
// The menu layout editor window ("Edit Menu Layout"): the menus and items of the
// cabinet's "Menu.ini" in a working copy, the fields each item type uses, the icon
// preview, the File menu with New, Remove and Save.
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStringListModel>
#include <filesystem>
#include <functional>
#include <memory>

#include "MenuEditor.h"
#include "new_item_dialog.h"
#include "new_menu_dialog.h"

namespace zum {

class MenuEditorWindow : public QMainWindow {
    Q_OBJECT
  public:
    // What the window asks and tells in message boxes; tests answer them.
    enum class SaveConflict { Replace, Reload, Cancel };
    struct Prompts {
        std::function<bool(QWidget* parent)> confirmTypeChange;  // true: Yes
        std::function<void(QWidget* parent, const QString& message)> showError;
        // Save found the menu file changed on disk since it was read; `file` is its path.
        std::function<SaveConflict(QWidget* parent, const QString& file)> saveConflict;
        // Menus declare more items than the file holds (the text names them); true: trim.
        std::function<bool(QWidget* parent, const QString& text)> trimOverstated;
    };
    // A "..." button asks for the file (or, with `folderOnly`, the folder) chosen from
    // `start`; empty when the user cancelled. A file dialog unless tests answer.
    using Chooser = std::function<QString(QWidget* parent, const QString& start, bool folderOnly)>;
    static Prompts messageBoxPrompts();
    // The type-change question: "Info", Yes and No with Yes the default, no icon.
    static std::unique_ptr<QMessageBox> typeChangeQuestion(QWidget* parent);

    // Created hidden, once per run: loads the working copy from the cabinet
    // folder's "Menu.ini" and the theme name from its "ZumTV.ini". Show it with show();
    // closing only hides it, and the unsaved working copy stays.
    explicit MenuEditorWindow(std::filesystem::path cabinetFolder, QWidget* parent = nullptr);

    // A question left empty is asked in a message box.
    void setPrompts(Prompts prompts);
    void setChooser(Chooser choose);
    const MenuEditor& editor() const { return editor_; }
    NewMenuDialog& newMenuDialog() { return *newMenuDialog_; }
    NewItemDialog& newItemDialog() { return *newItemDialog_; }

    // What the controls and the File menu do.
    void showFirstItem();
    void showMenuItems();  // the edited menu's item list, its first item shown
    void showItem();       // shows the selected item
    void showMovedItem();  // the item list after a move, the moved item shown
    void changeType();     // the user changed the type box
    void renameItem();
    void updateIcon();  // "Update Icon"
    void addMenu();
    void addItem();
    void removeMenu();
    void removeItem();
    void moveItemUp();
    void moveItemDown();
    void closeWindow();       // "Close": as the title bar's close box
    void browseIcon();        // "..." beside the icon: a picture of the current theme
    void browseFolder();      // "..." beside the list folder
    void browseExecutable();  // "..." beside the executable
    void save();
    // Save for the quit question: false when it did not write (refused, or cancelled).
    bool saveMenus();
    // The working copy from the menu file as it is now, keeping the edited menu; tells why
    // the file could not be read, and offers to trim menus that declare more items than it
    // holds. Each showing runs it while no edit waits for Save.
    void reloadFromDisk();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildMenuBar();
    // The icon's picture in the theme chosen now; raises what the reading raises.
    QImage previewOf(const std::string& icon);
    void showTypedPreview(const std::string& icon);  // silent where no picture is found
    QPushButton* browseButton(const char* name, const char* accessibleName, QWidget* parent);
    QWidget* buildItemFrame();
    void connectControls();
    void fillMenuBoxes();
    void showLink(const std::string& link);
    void showType(const ItemView& item);
    void showPreview(const std::string& icon);
    void setLabelActive(QLabel* label, bool active);
    void showError(const std::string& message);
    // Every editor command goes through here: a refused write (a section name the INI
    // writers cannot store, say) is told in a message box, and the window and the other
    // unsaved edits stay. False when the command raised.
    bool run(const std::function<void()>& command);

    std::filesystem::path cabinetFolder_;
    MenuEditor editor_;
    Prompts prompts_;
    // The menu box and the link box show one list, so they stay in step by themselves.
    QStringListModel* menuModel_;
    QStringListModel* itemModel_;

    QComboBox* menuBox_;
    QComboBox* itemBox_;
    QComboBox* typeBox_;
    QComboBox* linkBox_;
    QLineEdit* nameEdit_;
    QLineEdit* folderEdit_;
    QLineEdit* exeEdit_;
    QLineEdit* paramsEdit_;
    QLineEdit* iconEdit_;
    Chooser choose_;
    QPushButton* browseIconButton_ = nullptr;
    QPushButton* browseFolderButton_ = nullptr;
    QPushButton* browseExeButton_ = nullptr;
    QPushButton* updateIconButton_;
    QLabel* preview_;  // inside the sunken frame "previewPanel"
    QLabel* linkLabel_;
    QLabel* folderLabel_;
    QLabel* exeLabel_;
    QLabel* paramsLabel_;
    QCheckBox* orderBox_;
    QCheckBox* pauseBox_;
    QCheckBox* quoteBox_;
    NewMenuDialog* newMenuDialog_;
    NewItemDialog* newItemDialog_;
};

}  // namespace zum
