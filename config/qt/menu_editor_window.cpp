/*
 * Binds the editor window's controls to editor_, a MenuEditor holding a working copy of the
 * cabinet's menus. A user's action goes through run() to the editor, which raises an Error to
 * refuse it; the show functions then copy the editor's state back into the controls. The menu,
 * item and link boxes draw on string list models kept in the same order as editor_.menus() and
 * editor_.items(), so a box index is used directly as an editor index. saveMenus() has the editor
 * write the file, and a show by the program rereads it unless edits are pending.
 */
#include "menu_editor_window.h"

#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QShowEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "Error.h"
#include "FileNames.h"
#include "MenuEditorPicture.h"
#include "SuiteFiles.h"
#include "menu_editor_preview.h"
#include "menu_editor_widgets.h"
#include "qt_window_frame.h"

namespace zum {

namespace {
QLineEdit* lineEdit(const char* objectName, int width, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setMinimumWidth(width);
    return edit;
}

QCheckBox* checkBox(const char* objectName, const char* caption, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}
}  // namespace

// Each prompt runs a modal box and returns the answer, so callers treat it as a plain function
// call; setPrompts can replace them one by one.
MenuEditorWindow::Prompts MenuEditorWindow::messageBoxPrompts() {
    Prompts p;
    p.confirmTypeChange = [](QWidget* parent) {
        // The temporary unique_ptr lives to the end of the full expression, so the box exists
        // while exec() runs and is destroyed once the answer has been compared.
        return typeChangeQuestion(parent)->exec() == QMessageBox::Yes;
    };
    p.showError = showErrorBox;
    p.saveConflict = [](QWidget* parent, const QString& file) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("ZumConf"),
                        QStringLiteral("%1 was changed by another program since the editor read "
                                       "it. Replace it with the menus shown here, or reload it "
                                       "and drop the edits not saved?")
                            .arg(file),
                        QMessageBox::NoButton, parent);
        QPushButton* replace = box.addButton(QStringLiteral("Replace"), QMessageBox::AcceptRole);
        QPushButton* reload = box.addButton(QStringLiteral("Reload"), QMessageBox::DestructiveRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() == replace) return SaveConflict::Replace;
        if (box.clickedButton() == reload) return SaveConflict::Reload;
        // Escape and the close box count as the Cancel button in Qt, so they end here too:
        // replacing the file or dropping the edits takes a press of its own button.
        return SaveConflict::Cancel;
    };
    p.trimOverstated = [](QWidget* parent, const QString& text) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("ZumConf"), text,
                        QMessageBox::NoButton, parent);
        QPushButton* trim = box.addButton(QStringLiteral("Trim"), QMessageBox::AcceptRole);
        // As the only button with the reject role, Keep is also what Escape and the close box
        // mean, so leaving the question trims nothing.
        box.addButton(QStringLiteral("Keep"), QMessageBox::RejectRole);
        box.setDefaultButton(trim);
        box.exec();
        return box.clickedButton() == trim;
    };
    return p;
}

void MenuEditorWindow::setPrompts(Prompts prompts) {
    // Members left empty get the message box version, so the code that calls prompts_ needs no
    // check; calling an empty std::function would throw.
    Prompts boxes = messageBoxPrompts();
    if (!prompts.confirmTypeChange) prompts.confirmTypeChange = boxes.confirmTypeChange;
    if (!prompts.showError) prompts.showError = boxes.showError;
    if (!prompts.saveConflict) prompts.saveConflict = boxes.saveConflict;
    if (!prompts.trimOverstated) prompts.trimOverstated = boxes.trimOverstated;
    prompts_ = std::move(prompts);
}

// An empty chooser stands for Qt's own dialogs. Those return an empty string when cancelled, which
// the browse functions take as no choice, and a replacement must do the same.
void MenuEditorWindow::setChooser(Chooser choose) {
    if (!choose) {
        choose = [](QWidget* parent, const QString& start, bool folderOnly) {
            return folderOnly ? QFileDialog::getExistingDirectory(parent, QString(), start)
                              : QFileDialog::getOpenFileName(parent, QString(), start);
        };
    }
    choose_ = std::move(choose);
}

// Returns the question without running it; the caller owns it and decides when to call exec().
// Enter answers Yes, the default button.
std::unique_ptr<QMessageBox> MenuEditorWindow::typeChangeQuestion(QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::NoIcon, QStringLiteral("Info"),
        QStringLiteral("Changing the Item Type will clear all variables for that item. Proceed?"),
        QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

// The parameter is moved into cabinetFolder_, so load() must read the member and not the emptied
// parameter. Members are initialised in the order the class declares them, so cabinetFolder_ has
// to stay declared ahead of editor_.
MenuEditorWindow::MenuEditorWindow(std::filesystem::path cabinetFolder, QWidget* parent)
    : QMainWindow(parent),
      cabinetFolder_(std::move(cabinetFolder)),
      editor_(MenuEditor::load(cabinetFolder_)),
      prompts_(messageBoxPrompts()),
      menuModel_(new QStringListModel(this)),
      itemModel_(new QStringListModel(this)) {
    setObjectName(QStringLiteral("menuEditorWindow"));
    setWindowTitle(QStringLiteral("Edit Menu Layout"));

    auto* central = new QWidget(this);
    // Pick lists: a typed name would stand as a menu that no list holds and Save never writes.
    menuBox_ = pickList("menuBox", central);
    menuBox_->setModel(menuModel_);
    menuBox_->setMinimumWidth(145);
    itemBox_ = pickList("itemBox", central);
    itemBox_->setModel(itemModel_);
    itemBox_->setMinimumWidth(145);
    auto* choice = new QGridLayout;
    choice->addWidget(fieldLabel("menuLabel", "Select Menu to edit:", menuBox_, central), 0, 0);
    choice->addWidget(menuBox_, 0, 1);
    choice->addWidget(fieldLabel("itemLabel", "Select Menu Item to edit:", itemBox_, central), 1,
                      0);
    choice->addWidget(itemBox_, 1, 1);
    choice->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(central);
    layout->addLayout(choice);
    // Must come before the tab order, connectControls() and the first showMenuItems(), which all
    // use the fields created in it.
    layout->addWidget(buildItemFrame(), 1);
    setCentralWidget(central);
    buildMenuBar();

    QWidget* order[] = {menuBox_,    itemBox_,  typeBox_,    nameEdit_, linkBox_,
                        folderEdit_, exeEdit_,  paramsEdit_, iconEdit_, updateIconButton_,
                        orderBox_,   pauseBox_, quoteBox_};
    // setTabOrder links two widgets at a time, so the chain is built from its start, each pair
    // beginning where the last one ended. Qt links only widgets of the same window, which is why
    // the central widget is in place first.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Installs Qt's file dialogs, so that choose_ can be called from here on.
    setChooser({});
    newMenuDialog_ = new NewMenuDialog(this);
    newItemDialog_ = new NewItemDialog(this);
    connectControls();

    // The menu list and the first menu's items, none selected before showing.
    fillMenuBoxes();
    showMenuItems();
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setObjectName(QStringLiteral("statusLine"));
    // The bars' size hints are added to the fixed 291, so both bars must be set up by now. With
    // hints of 22 and 20 pixels the height would be 291 + 22 + 20 = 333.
    makeFixedWindow(
        *this, QSize(396, 291 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height()),
        ContentsRoom::Preferred);
}

// Creates the fields of one item and stores them in members. The frame has no parent here; adding
// it to the constructor's layout makes the central widget its owner.
QWidget* MenuEditorWindow::buildItemFrame() {
    auto* frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("itemFrame"));

    typeBox_ = typeBox("typeBox", frame);
    typeBox_->setMinimumWidth(145);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(fieldLabel("typeLabel", "Item Type:", typeBox_, frame));
    typeRow->addWidget(typeBox_);
    typeRow->addStretch(1);

    auto* fields = new QGroupBox(frame);
    fields->setObjectName(QStringLiteral("fieldsFrame"));
    nameEdit_ = lineEdit("nameEdit", 184, fields);
    linkBox_ = pickList("linkBox", fields);
    // Shares the model with menuBox_, so fillMenuBoxes() renews both lists at once, and an index
    // in either box is an index into editor_.menus().
    linkBox_->setModel(menuModel_);
    linkBox_->setMinimumWidth(183);
    folderEdit_ = lineEdit("folderEdit", 183, fields);
    exeEdit_ = lineEdit("exeEdit", 183, fields);
    paramsEdit_ = lineEdit("paramsEdit", 182, fields);
    linkLabel_ = fieldLabel("linkLabel", "Menu Link:", linkBox_, fields);
    folderLabel_ = fieldLabel("folderLabel", "List Folder:", folderEdit_, fields);
    exeLabel_ = fieldLabel("exeLabel", "Executable:", exeEdit_, fields);
    paramsLabel_ = fieldLabel("paramsLabel", "Parameters:", paramsEdit_, fields);
    auto* grid = new QGridLayout(fields);
    const std::pair<QLabel*, QWidget*> rows[] = {
        {fieldLabel("nameLabel", "Item Name:", nameEdit_, fields), nameEdit_},
        {linkLabel_, linkBox_},
        {folderLabel_, folderEdit_},
        {exeLabel_, exeEdit_},
        {paramsLabel_, paramsEdit_}};
    for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) {
        grid->addWidget(rows[r].first, r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
    browseFolderButton_ = browseButton("browseFolderButton", "Browse for the list folder", fields);
    browseExeButton_ = browseButton("browseExeButton", "Browse for the executable", fields);
    // The row numbers follow the table above: 0 name, 1 link, 2 folder, 3 executable, 4
    // parameters. Reordering that table means moving these buttons too.
    grid->addWidget(browseFolderButton_, 2, 2);
    grid->addWidget(browseExeButton_, 3, 2);
    grid->setHorizontalSpacing(4);

    auto* left = new QVBoxLayout;
    left->addLayout(typeRow);
    left->addWidget(fields);

    auto* panel = new QFrame(frame);
    panel->setObjectName(QStringLiteral("previewPanel"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    // The sunken frame takes one pixel on each side, so the panel is 96 by 96 around a picture of
    // 94 by 94.
    panel->setFixedSize(kPreviewSize + QSize(2, 2));
    preview_ = new QLabel(panel);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setFixedSize(kPreviewSize);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(preview_);
    iconEdit_ = lineEdit("iconEdit", 108, frame);
    iconEdit_->setMaximumWidth(108);
    updateIconButton_ = new QPushButton(QStringLiteral("Update Icon"), frame);
    updateIconButton_->setObjectName(QStringLiteral("updateIconButton"));
    updateIconButton_->setMinimumSize(75, 25);
    auto* right = new QVBoxLayout;
    right->addWidget(panel, 0, Qt::AlignHCenter);
    browseIconButton_ = browseButton("browseIconButton", "Browse for the icon", frame);
    auto* iconRow = new QHBoxLayout;
    iconRow->setSpacing(2);
    iconRow->addWidget(iconEdit_);
    iconRow->addWidget(browseIconButton_);
    right->addLayout(iconRow);
    right->addWidget(updateIconButton_, 0, Qt::AlignHCenter);
    right->addStretch(1);

    orderBox_ =
        checkBox("paramsFirstBox", "Send command line parameters before the data file.", frame);
    pauseBox_ = checkBox("pauseBox", "Pause FE while program runs.", frame);
    quoteBox_ = checkBox("quoteBox", "Put quotations around file name.", frame);
    auto* checks = new QVBoxLayout;
    checks->setSpacing(0);
    for (QCheckBox* box : {orderBox_, pauseBox_, quoteBox_}) checks->addWidget(box);

    auto* outer = new QGridLayout(frame);
    outer->addLayout(left, 0, 0);
    outer->addLayout(right, 0, 1);
    outer->addLayout(checks, 1, 0, 1, 2);
    return frame;
}

QPushButton* MenuEditorWindow::browseButton(const char* name, const char* accessibleName,
                                            QWidget* parent) {
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(QString::fromLatin1(name));
    // The browse buttons all show the same three dots, so this name is what tells them apart for a
    // screen reader.
    button->setAccessibleName(QString::fromLatin1(accessibleName));
    // The width follows the font: dots 12 pixels wide give a button of 26.
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 14);
    button->setAutoDefault(false);
    return button;
}

void MenuEditorWindow::buildMenuBar() {
    // Alt+F opens it, whichever field has the focus.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    QMenu* add = file->addMenu(QStringLiteral("New"));
    add->setObjectName(QStringLiteral("newSubmenu"));
    QMenu* remove = file->addMenu(QStringLiteral("Remove"));
    remove->setObjectName(QStringLiteral("removeSubmenu"));
    // Takes only member functions that return void and have no parameters, which is why save() and
    // closeWindow() exist beside saveMenus() and close().
    const auto action = [this](QMenu* menu, const char* name, const char* caption,
                               void (MenuEditorWindow::*handler)()) {
        QAction* a = menu->addAction(QString::fromLatin1(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
    };
    action(add, "newMenuAction", "New Menu...", &MenuEditorWindow::addMenu);
    action(add, "newItemAction", "New Item...", &MenuEditorWindow::addItem);
    action(remove, "removeMenuAction", "Remove Current Menu", &MenuEditorWindow::removeMenu);
    action(remove, "removeItemAction", "Remove Current Item", &MenuEditorWindow::removeItem);
    action(file, "moveItemUpAction", "Move Item Up", &MenuEditorWindow::moveItemUp);
    action(file, "moveItemDownAction", "Move Item Down", &MenuEditorWindow::moveItemDown);
    file->addSeparator();
    action(file, "saveAction", "Save", &MenuEditorWindow::save);
    action(file, "closeAction", "Close", &MenuEditorWindow::closeWindow);
    // The names must match those given just above, since findChild returns null for a name it does
    // not find and the result is used unchecked.
    findChild<QAction*>(QStringLiteral("saveAction"))->setShortcut(QKeySequence::Save);
    findChild<QAction*>(QStringLiteral("closeAction"))->setShortcut(QKeySequence::Close);
}

// Only the user's own actions reach the working copy: `activated`, `textEdited` and
// `clicked` are not sent when the window fills its boxes.
void MenuEditorWindow::connectControls() {
    connect(menuBox_, &QComboBox::activated, this, [this](int index) {
        run([&] { editor_.pickMenu(static_cast<std::size_t>(index)); });
        showMenuItems();
    });
    connect(itemBox_, &QComboBox::activated, this, [this](int index) {
        run([&] { editor_.pickItem(static_cast<std::size_t>(index)); });
        showItem();
    });
    connect(typeBox_, &QComboBox::activated, this, [this](int index) {
        // Picking the type the item already has asks nothing and clears nothing. The comparison is
        // with the editor's caption, because the box itself already shows the new pick.
        if (typeBox_->itemText(index) != shownText(editor_.view().typeCaption)) changeType();
    });
    // Typing takes the same path as picking: changeType() reads the box's current text, so it
    // serves both signals.
    connect(typeBox_->lineEdit(), &QLineEdit::textEdited, this, &MenuEditorWindow::changeType);
    // A picked menu is stored under its own bytes, whatever the display made of them.
    connect(linkBox_, &QComboBox::activated, this, [this](int index) {
        run([&] {
            editor_.setText(ItemField::Link, editor_.menus().at(static_cast<std::size_t>(index)));
        });
    });
    connect(nameEdit_, &QLineEdit::textEdited, this, &MenuEditorWindow::renameItem);
    const std::pair<QLineEdit*, ItemField> texts[] = {{folderEdit_, ItemField::Path},
                                                      {exeEdit_, ItemField::Exe},
                                                      {paramsEdit_, ItemField::Params}};
    for (const auto& [edit, field] : texts) {
        // The field is copied into the lambda because the table ends with this function while the
        // connection lives on.
        connect(edit, &QLineEdit::textEdited, this, [this, field = field](const QString& text) {
            run([&] { editor_.setText(field, storedText(text)); });
        });
    }
    const std::pair<QCheckBox*, ItemField> flags[] = {{orderBox_, ItemField::ParamsOrder},
                                                      {pauseBox_, ItemField::Wait},
                                                      {quoteBox_, ItemField::UseQuote}};
    for (const auto& [box, field] : flags) {
        connect(box, &QCheckBox::clicked, this,
                [this, field = field](bool on) { run([&] { editor_.setFlag(field, on); }); });
    }
    connect(updateIconButton_, &QPushButton::clicked, this, &MenuEditorWindow::updateIcon);
    connect(browseIconButton_, &QPushButton::clicked, this, &MenuEditorWindow::browseIcon);
    connect(browseFolderButton_, &QPushButton::clicked, this, &MenuEditorWindow::browseFolder);
    connect(browseExeButton_, &QPushButton::clicked, this, &MenuEditorWindow::browseExecutable);
    // The preview follows the name as it is typed; Update Icon stores it.
    connect(iconEdit_, &QLineEdit::textEdited, this,
            [this](const QString& text) { showTypedPreview(storedText(text)); });
}

void MenuEditorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored.
    // Those keep the current item and do not reread the file; a show() by the program does go back
    // to the first item.
    if (!event->spontaneous()) showFirstItem();
}

void MenuEditorWindow::fillMenuBoxes() {
    QStringList names;
    names.reserve(static_cast<qsizetype>(editor_.menus().size()));
    for (const std::string& menu : editor_.menus()) names.push_back(shownText(menu));
    // A new list resets the boxes on this model, the link box included. The menu box is set again
    // below, and the link box by showMenuItems(), which each caller runs next.
    menuModel_->setStringList(names);
    const auto selected = editor_.selectedMenu();
    menuBox_->setCurrentIndex(selected ? static_cast<int>(*selected) : -1);
}

// Replaces the working copy and with it any unsaved edits, so it is called only when nothing is
// modified or the user chose Reload.
void MenuEditorWindow::reloadFromDisk() {
    // Copied before the editor is replaced. The menu is found again by name because its position
    // may have changed: one that was at index 3 and is now at 1 is picked as 1. If the name is
    // gone, the selection made by load() stands.
    const std::string edited = editor_.editedMenu();
    editor_ = MenuEditor::load(cabinetFolder_);
    const auto& menus = editor_.menus();
    if (const auto at = std::find(menus.begin(), menus.end(), edited); at != menus.end())
        editor_.pickMenu(static_cast<std::size_t>(at - menus.begin()));
    fillMenuBoxes();
    showMenuItems();
    // Comes after the boxes are filled, so that the message stands over the menus as they were
    // loaded.
    if (!editor_.loadProblem().empty()) showError(editor_.loadProblem());
    const std::vector<OverstatedMenu> overstated = editor_.overstatedMenus();
    if (!overstated.empty() &&
        prompts_.trimOverstated(this, shownText(overstatedMenusText(overstated)))) {
        // Changes the working copy, not the file; the item list is then filled again to match it.
        editor_.trimOverstatedMenus();
        showMenuItems();
    }
}

// A pick list shows only its entries; a link to a menu that is not listed is shown as the
// box's placeholder, so that it is seen all the same.
void MenuEditorWindow::showLink(const std::string& link) {
    const auto& menus = editor_.menus();
    // Compares stored bytes and not shown text, so two names that look alike on screen are still
    // told apart.
    const auto at = std::find(menus.begin(), menus.end(), link);
    // The placeholder first: an empty one would select the first entry.
    linkBox_->setPlaceholderText(shownText(link));
    linkBox_->setCurrentIndex(at == menus.end() ? -1 : static_cast<int>(at - menus.begin()));
}

void MenuEditorWindow::showFirstItem() {
    // Pending edits keep the working copy, so hiding the window and showing it again does not lose
    // them.
    if (!editor_.modified()) reloadFromDisk();
    editor_.selectFirstItem();
    itemBox_->setCurrentIndex(editor_.items().empty() ? -1 : 0);
    showItem();
}

void MenuEditorWindow::showMenuItems() {
    QStringList names;
    names.reserve(static_cast<qsizetype>(editor_.items().size()));
    for (const std::string& item : editor_.items()) names.push_back(shownText(item));
    itemModel_->setStringList(names);
    // The selection is asked of the editor, since replacing the list has just reset the box's own
    // index. With nothing selected, -1 leaves the box blank.
    const auto selected = editor_.selectedItem();
    itemBox_->setCurrentIndex(selected ? static_cast<int>(*selected) : -1);
    showItem();
}

void MenuEditorWindow::showItem() {
    // One snapshot feeds the whole form. A value such as v.path comes with a flag, v.pathOn, which
    // switches the field, its label and its browse button together.
    const ItemView v = editor_.view();
    nameEdit_->setText(shownText(v.name));
    showType(v);

    linkBox_->setEnabled(v.linkOn);
    showLink(v.link);
    const auto showText = [](QLineEdit* edit, bool on, const std::string& text) {
        // A disabled field gets its text as well, so nothing of the item shown before stays in it.
        edit->setEnabled(on);
        edit->setText(shownText(text));
    };
    showText(folderEdit_, v.pathOn, v.path);
    showText(exeEdit_, v.exeOn, v.exe);
    browseFolderButton_->setEnabled(v.pathOn);
    browseExeButton_->setEnabled(v.exeOn);
    showText(paramsEdit_, v.paramsOn, v.params);
    const auto showFlag = [](QCheckBox* box, bool on, bool mark) {
        box->setEnabled(on);
        box->setChecked(mark);
    };
    showFlag(orderBox_, v.orderOn, v.paramsOrder);
    showFlag(pauseBox_, v.waitOn, v.wait);
    showFlag(quoteBox_, v.quoteOn, v.useQuote);
    setLabelActive(linkLabel_, v.linkOn);
    setLabelActive(folderLabel_, v.pathOn);
    setLabelActive(exeLabel_, v.exeOn);
    setLabelActive(paramsLabel_, v.paramsOn);

    // The picture last, so that a message about it stands over the item already shown.
    iconEdit_->setText(shownText(v.icon));
    showPreview(v.icon);
}

void MenuEditorWindow::changeType() {
    if (prompts_.confirmTypeChange(this)) {
        run([&] { editor_.changeType(storedText(typeBox_->currentText())); });
        // Runs even when the editor refused the change, which puts the stored type back in place
        // of the one picked or typed.
        showItem();
    } else {
        showType(editor_.view());  // back to the stored type; nothing is stored
    }
}

void MenuEditorWindow::showType(const ItemView& v) {
    // The index goes first because setting it also overwrites the edit text: with the entry's
    // caption, or with nothing for -1. The caption set afterwards therefore shows even when it is
    // not in the list.
    typeBox_->setCurrentIndex(v.typePosition ? static_cast<int>(*v.typePosition) : -1);
    typeBox_->setEditText(shownText(v.typeCaption));
}

void MenuEditorWindow::renameItem() {
    // Starts as false so that a command ended by an Error counts as not done; removeItem() and the
    // two moves rely on the same pattern.
    bool renamed = false;
    run([&] { renamed = editor_.rename(storedText(nameEdit_->text())); });
    if (!renamed) return;
    // Dereferenced unchecked: this relies on rename() returning true only while an item is
    // selected.
    const auto row = static_cast<int>(*editor_.selectedItem());
    // Changes just this row. A full refill would end in showItem(), whose setText would send the
    // cursor to the end of the name at each keystroke.
    itemModel_->setData(itemModel_->index(row), shownText(editor_.itemText()));
}

void MenuEditorWindow::updateIcon() {
    run([&] { editor_.updateIcon(storedText(iconEdit_->text())); });
    // Shows the editor's icon and not the typed one, so after a refusal the preview goes back to
    // the stored picture.
    showPreview(editor_.icon());
}

void MenuEditorWindow::addMenu() {
    if (!newMenuDialog_->ask()) return;
    // A refused name has already been reported by run(), and the boxes stay as they were.
    if (!run([&] { editor_.newMenu(storedText(newMenuDialog_->name())); })) return;
    fillMenuBoxes();
    showMenuItems();
}

void MenuEditorWindow::addItem() {
    if (!newItemDialog_->ask()) return;
    if (!run([&] {
            editor_.newItem(storedText(newItemDialog_->name()),
                            storedText(newItemDialog_->typeText()));
        }))
        return;
    // Relies on newItem() appending and selecting the item: with 4 rows, rowCount() is 4, so the
    // new row has index 4 and takes its text from items().back(). showItem() then shows the
    // editor's selection.
    const int row = itemModel_->rowCount();
    itemModel_->insertRows(row, 1);
    itemModel_->setData(itemModel_->index(row), shownText(editor_.items().back()));
    itemBox_->setCurrentIndex(row);
    showItem();
}

void MenuEditorWindow::removeMenu() {
    // The boxes are refilled whatever the outcome; after a refusal they simply show the unchanged
    // menus.
    run([&] { editor_.removeMenu(); });
    fillMenuBoxes();
    showMenuItems();
}

void MenuEditorWindow::removeItem() {
    bool removed = false;
    run([&] { removed = editor_.removeItem(); });
    if (removed) showMenuItems();
}

void MenuEditorWindow::moveItemUp() {
    bool moved = false;
    run([&] { moved = editor_.moveItemUp(); });
    if (moved) showMovedItem();
}

void MenuEditorWindow::moveItemDown() {
    bool moved = false;
    run([&] { moved = editor_.moveItemDown(); });
    if (moved) showMovedItem();
}

void MenuEditorWindow::showMovedItem() {
    // A move leaves the number of items as it was, so the rows are rewritten in place and the
    // model is not reset.
    const auto rows = static_cast<int>(editor_.items().size());
    for (int row = 0; row < rows; ++row)
        itemModel_->setData(itemModel_->index(row),
                            shownText(editor_.items()[static_cast<std::size_t>(row)]));
    // itemNumber() counts from 1 and the box from 0: item 3 is row 2.
    itemBox_->setCurrentIndex(static_cast<int>(editor_.itemNumber()) - 1);
    showItem();
}

void MenuEditorWindow::browseIcon() {
    // Without a selected item there is nothing to store the choice in, so no dialog opens.
    if (!editor_.selectedItem()) return;
    editor_.readTheme(cabinetFolder_);  // the theme chosen now
    const std::filesystem::path folder = themeFolderPath(cabinetFolder_, editor_.theme());
    const QString chosen = choose_(this, shownText(folder.string()), false);
    if (chosen.isEmpty()) return;
    // The editor stores an icon name worked out against the theme's folder, not the full path that
    // the dialog returns.
    const std::string icon = iconNameFor(folder, storedText(chosen));
    iconEdit_->setText(shownText(icon));
    run([&] { editor_.updateIcon(icon); });
    showPreview(editor_.icon());
}

void MenuEditorWindow::browseFolder() {
    if (!editor_.selectedItem()) return;
    const QString chosen = choose_(this, folderEdit_->text(), true);
    if (chosen.isEmpty()) return;
    folderEdit_->setText(chosen);
    // Filling the field from code does not send textEdited, so the choice has to be stored here
    // explicitly; browseExecutable() does the same.
    run([&] { editor_.setText(ItemField::Path, storedText(chosen)); });
}

void MenuEditorWindow::browseExecutable() {
    if (!editor_.selectedItem()) return;
    const QString chosen = choose_(this, exeEdit_->text(), false);
    if (chosen.isEmpty()) return;
    exeEdit_->setText(chosen);
    run([&] { editor_.setText(ItemField::Exe, storedText(chosen)); });
}

void MenuEditorWindow::closeWindow() {
    // Drops the bool that close() returns, to fit the menu action's handler type.
    close();
}

void MenuEditorWindow::save() {
    saveMenus();
}

// Returns true only once the editor has saved. Reload and Cancel return false as well as a failed
// write, so a caller can tell that the edits did not reach the file.
bool MenuEditorWindow::saveMenus() {
    // Asked before writing, so that another program's changes are not replaced without the user's
    // word.
    if (editor_.changedOnDisk(cabinetFolder_)) {
        const QString file = shownText(resolveFileName(kMenuFile, cabinetFolder_).string());
        switch (prompts_.saveConflict(this, file)) {
            case SaveConflict::Replace:
                break;
            case SaveConflict::Reload:
                reloadFromDisk();
                return false;
            case SaveConflict::Cancel:
                return false;
        }
    }
    // run() has already shown the reason when this fails, so the status line reports successes
    // only.
    if (!run([&] { editor_.save(cabinetFolder_); })) return false;
    statusBar()->showMessage(
        savedToText(shownText(resolveFileName(kMenuFile, cabinetFolder_).string())));
    return true;
}

void MenuEditorWindow::showPreview(const std::string& icon) {
    // Cleared first, so that a picture that fails to load leaves an empty preview and not the
    // previous item's icon.
    preview_->clear();
    preview_->setVisible(!icon.empty());
    if (icon.empty()) return;
    run([&] { preview_->setPixmap(QPixmap::fromImage(previewOf(icon))); });
}

// Lets errors from reading or decoding through, and the callers differ in what they do with them:
// showPreview() reports them, showTypedPreview() ignores them.
QImage MenuEditorWindow::previewOf(const std::string& icon) {
    // The theme chosen now: the main window may have applied another since the start.
    editor_.readTheme(cabinetFolder_);
    const std::string bytes = readPreviewPicture(cabinetFolder_, editor_.theme(), icon);
    return previewImage(bytes, previewPictureName(editor_.theme(), icon));
}

void MenuEditorWindow::showTypedPreview(const std::string& icon) {
    // While a name is being typed, one that names no picture yet is no error: no preview.
    preview_->clear();
    preview_->hide();
    if (icon.empty()) return;
    try {
        preview_->setPixmap(QPixmap::fromImage(previewOf(icon)));
        // Reached only when the picture was read and decoded; otherwise the label stays hidden.
        preview_->show();
    } catch (const std::exception&) {
    }
}

void MenuEditorWindow::setLabelActive(QLabel* label, bool active) {
    // Changes one colour of the label's own palette. Both colours come from the window's palette,
    // so switching a label off and on again gives back the normal text colour.
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText,
               palette().color(active ? QPalette::WindowText : QPalette::Dark));
    label->setPalette(p);
}

// The common path for editor commands: an Error becomes a message and a false result. Exceptions
// of other types pass through, so a command must raise Error for its refusal to be shown.
bool MenuEditorWindow::run(const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (const Error& e) {
        showError(e.what());
        return false;
    }
}

void MenuEditorWindow::showError(const std::string& message) {
    prompts_.showError(this, shownText(message));
}

}  // namespace zum
