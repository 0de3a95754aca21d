#include "qt_configuration_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPoint>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "JoystickList.h"
#include "MainWindowSettings.h"
#include "ThemeList.h"
#include "menu_editor_widgets.h"
#include "qt_window_frame.h"

namespace zum {

namespace {

QPushButton* namedButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The theme list reads the folders again each time it drops down: a theme added while
// ZumConf runs is offered at once.
class ThemeBox : public QComboBox {
  public:
    ThemeBox(QWidget* parent, std::function<void()> beforePopup)
        : QComboBox(parent), beforePopup_(std::move(beforePopup)) {}
    void showPopup() override {
        beforePopup_();
        QComboBox::showPopup();
    }

  private:
    std::function<void()> beforePopup_;
};

// The "Apply" button of a tab, at its bottom right.
QHBoxLayout* bottomRight(QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    return row;
}

}  // namespace

ConfigurationWindow::ConfigurationWindow(const std::filesystem::path& cabinetFolder,
                                         std::function<int()> joysticksPresent, QWidget* parent)
    : QWidget(parent),
      settings_(cabinetFolder, kMainWindowSettingsName),
      cabinetFolder_(cabinetFolder),
      joysticksPresent_(std::move(joysticksPresent)),
      questions_(messageBoxQuestions()) {
    setObjectName(QStringLiteral("configurationWindow"));
    setWindowTitle(QStringLiteral("ZumConf"));

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(frontendPage(), QStringLiteral("ZumFE"));
    tabs->addTab(playerPage(), QStringLiteral("ZumPlay"));
    tabs->addTab(joystickPage(), QStringLiteral("ZumJoy"));
    tabs->setCurrentIndex(0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs);
    statusLine_ = statusLine(this);
    auto* bottom = bottomRight(closeButton(*this));  // Close ends ZumConf, as the close box
    bottom->insertWidget(0, statusLine_, 1);
    layout->addLayout(bottom);
    makeFixedWindow(*this, QSize(229, 192), ContentsRoom::Least);
}

QWidget* ConfigurationWindow::frontendPage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox(page);

    auto* themeLabel = new QLabel(QStringLiteral("Theme:"), group);
    themeList_ = new ThemeBox(group, [this] { refreshThemes(); });
    themeList_->setObjectName(QStringLiteral("themeList"));
    themeList_->setEditable(true);
    themeList_->setInsertPolicy(QComboBox::NoInsert);
    themeList_->setEditText(QStringLiteral("No themes found..."));
    themeList_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    themeLabel->setBuddy(themeList_);

    disableScreensaverBox_ = new QCheckBox(QStringLiteral("Disable Screensaver"), group);
    disableScreensaverBox_->setObjectName(QStringLiteral("disableScreensaverBox"));
    fillScreenBox_ = new QCheckBox(QStringLiteral("Fill the screen"), group);
    fillScreenBox_->setObjectName(QStringLiteral("fillScreenBox"));
    editMenuLayoutButton_ = namedButton("editMenuLayoutButton", "Edit Menu Layout...", group);
    editMenuLayoutButton_->setEnabled(false);  // until a menu editor is handed over
    editKeyAssignmentsButton_ =
        namedButton("editKeyAssignmentsButton", "Edit Key Assignments...", group);
    applyFrontendButton_ = namedButton("applyFrontendButton", "Apply", page);

    auto* themeRow = new QHBoxLayout;
    themeRow->addWidget(themeLabel);
    themeRow->addWidget(themeList_, 1);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(themeRow);
    groupLayout->addWidget(disableScreensaverBox_);
    groupLayout->addWidget(fillScreenBox_);
    groupLayout->addWidget(editMenuLayoutButton_);
    groupLayout->addWidget(editKeyAssignmentsButton_);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addStretch();
    layout->addLayout(bottomRight(applyFrontendButton_));

    connect(editMenuLayoutButton_, &QPushButton::clicked, this,
            [this] { showToolWindow(menuEditor_); });
    connect(editKeyAssignmentsButton_, &QPushButton::clicked, this,
            [this] { showToolWindow(keyAssignmentDialog_); });
    connect(applyFrontendButton_, &QPushButton::clicked, this,
            &ConfigurationWindow::applyFrontendSettings);
    return page;
}

QWidget* ConfigurationWindow::playerPage() {
    // The player's settings are shown as they will be; nothing here reads or writes yet.
    auto* page = new QWidget;
    auto* desktopResolution = new QCheckBox(QStringLiteral("Use desktop resolution"), page);
    desktopResolution->setChecked(true);
    desktopResolution->setEnabled(false);

    auto* custom = new QGroupBox(QStringLiteral("Custom Resolution"), page);
    custom->setEnabled(false);
    auto* width = new QLineEdit(QStringLiteral("1024"), custom);
    auto* by = new QLabel(QStringLiteral("x"), custom);
    auto* height = new QLineEdit(QStringLiteral("768"), custom);
    width->setAccessibleName(QStringLiteral("Width"));
    height->setAccessibleName(QStringLiteral("Height"));
    auto* customLayout = new QHBoxLayout(custom);
    customLayout->addWidget(width);
    customLayout->addWidget(by);
    customLayout->addWidget(height);

    auto* keys = namedButton("editPlayerKeysButton", "Edit Key Assignments...", page);
    keys->setEnabled(false);
    auto* apply = namedButton("applyPlayerButton", "Apply", page);  // no action

    auto* why = new QLabel(QStringLiteral("No ZumPlay is installed with this suite yet:\n"
                                          "nothing on this tab is read or written."),
                           page);
    why->setObjectName(QStringLiteral("playerDisabledLine"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(why);
    layout->addWidget(desktopResolution);
    layout->addWidget(custom);
    layout->addWidget(keys);
    layout->addStretch();
    layout->addLayout(bottomRight(apply));
    return page;
}

QWidget* ConfigurationWindow::joystickPage() {
    auto* page = new QWidget;
    auto* label = new QLabel(QStringLiteral("Joysticks:"), page);
    joystickList_ = new QComboBox(page);
    joystickList_->setObjectName(QStringLiteral("joystickList"));
    joystickList_->setEditable(true);
    joystickList_->setInsertPolicy(QComboBox::NoInsert);
    joystickList_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label->setBuddy(joystickList_);
    editJoystickAssignmentsButton_ =
        namedButton("editJoystickAssignmentsButton", "Edit Assignments...", page);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(label);  // above the list, which then has room for its texts
    layout->addWidget(joystickList_);
    layout->addWidget(editJoystickAssignmentsButton_);
    layout->addStretch();

    connect(editJoystickAssignmentsButton_, &QPushButton::clicked, this,
            [this] { showToolWindow(joystickAssignmentDialog_); });
    return page;
}

void ConfigurationWindow::showToolWindow(const ToolWindow& tool) {
    QWidget* window = tool ? tool() : nullptr;
    if (!window) return;
    // Placed by ZumConf: a cabinet session often has no window manager to place it.
    showOnScreen(*window, this);
}

void ConfigurationWindow::setMenuEditor(ToolWindow editor) {
    editMenuLayoutButton_->setEnabled(static_cast<bool>(editor));
    menuEditor_ = std::move(editor);
}

void ConfigurationWindow::setKeyAssignmentDialog(ToolWindow dialog) {
    keyAssignmentDialog_ = std::move(dialog);
}

void ConfigurationWindow::setJoystickAssignmentDialog(ToolWindow dialog) {
    joystickAssignmentDialog_ = std::move(dialog);
}

void ConfigurationWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!filled_) {
        filled_ = true;
        fillTabs();
    }
}

void ConfigurationWindow::fillTabs() {
    const MainWindowSettings stored = readMainWindowSettings(settings_);
    disableScreensaverBox_->setChecked(stored.disableScreensaver);
    fillScreenBox_->setChecked(stored.fillScreen);

    knownThemeNames_ = {stored.theme};
    refreshThemes();
    // The stored name, even where no such folder exists; no entry selected.
    themeList_->setCurrentIndex(-1);
    themeList_->setEditText(shownText(stored.theme));
    themeList_->lineEdit()->setCursorPosition(0);

    refreshJoysticks();
}

void ConfigurationWindow::setJoystickNames(std::function<std::vector<std::string>()> names) {
    joystickNames_ = std::move(names);
}

void ConfigurationWindow::refreshJoysticks() {
    const std::vector<std::string> entries =
        joystickNames_ ? joystickListEntries(joystickNames_())
                       : joystickListEntries(joysticksPresent_ ? joysticksPresent_() : 0);
    QStringList shown;
    for (const std::string& entry : entries) shown << shownText(entry);
    QStringList listed;
    for (int i = 0; i < joystickList_->count(); ++i) listed << joystickList_->itemText(i);
    if (filled_ && shown == listed && !listed.isEmpty()) return;  // nothing came or went
    const int current = joystickList_->currentIndex();
    joystickList_->clear();
    joystickList_->addItems(shown);
    if (joystickList_->count() > 0) {
        joystickList_->setCurrentIndex(std::clamp(current, 0, joystickList_->count() - 1));
    } else {
        joystickList_->setEditText(
            QString::fromUtf8(kNoJoysticksText.data(), static_cast<int>(kNoJoysticksText.size())));
    }
    joystickList_->lineEdit()->setCursorPosition(0);
}

void ConfigurationWindow::refreshThemes() {
    const QString text = themeList_->currentText();
    knownThemeNames_.resize(1);  // the stored name stays first
    themeList_->clear();
    for (const std::string& name : listThemes(cabinetFolder_)) {
        themeList_->addItem(shownText(name));
        knownThemeNames_.push_back(name);
    }
    themeList_->setCurrentIndex(themeList_->findText(text, Qt::MatchExactly));
    themeList_->setEditText(text);
}

ConfigurationWindow::Questions ConfigurationWindow::messageBoxQuestions() {
    Questions q;
    q.useMissingTheme = [](QWidget* parent, const QString& folder) {
        return QMessageBox::question(
                   parent, QStringLiteral("ZumConf"),
                   QStringLiteral("There is no theme folder %1. ZumFE cannot show its menus "
                                  "without it. Apply this theme all the same?")
                       .arg(folder),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    q.quit = [](QWidget* parent, const QStringList& pending) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("ZumConf"),
                        QStringLiteral("Not applied or saved yet:\n\n%1\n\nApply and save "
                                       "them before ZumConf ends?")
                            .arg(pending.join(QLatin1Char('\n'))),
                        QMessageBox::NoButton, parent);
        QPushButton* finish =
            box.addButton(QStringLiteral("Apply and Save"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QMessageBox::Discard);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(finish);
        box.exec();
        if (box.clickedButton() == finish) return QuitAnswer::Finish;
        if (box.clickedButton() == discard) return QuitAnswer::Discard;
        return QuitAnswer::Cancel;
    };
    return q;
}

void ConfigurationWindow::setQuestions(Questions questions) {
    const Questions boxes = messageBoxQuestions();
    if (!questions.useMissingTheme) questions.useMissingTheme = boxes.useMissingTheme;
    if (!questions.quit) questions.quit = boxes.quit;
    questions_ = std::move(questions);
}

void ConfigurationWindow::addPendingWork(PendingWork work) {
    pendingWork_.push_back(std::move(work));
}

void ConfigurationWindow::applyFrontendSettings() {
    const MainWindowSettings edited{
        themeNameToStore(themeList_->currentText().toStdString(), knownThemeNames_),
        disableScreensaverBox_->isChecked(), fillScreenBox_->isChecked()};
    // A name typed that names no folder is asked about; the stored name goes back unasked.
    if (edited.theme != knownThemeNames_.front()) {
        if (const auto folder = missingThemeFolder(cabinetFolder_, edited.theme);
            folder && !questions_.useMissingTheme(this, shownText(folder->string())))
            return;
    }
    try {
        applyMainWindowSettings(settings_, edited);
    } catch (const std::exception& failure) {
        showErrorBox(this, shownText(failure.what()));
        return;
    }
    knownThemeNames_.front() = edited.theme;
    showStatus(statusLine_, savedToText(shownText(settings_.path().string())));
}

void ConfigurationWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program; work that a tool window holds is asked
    // about first, and only then.
    QStringList pending;
    for (const PendingWork& work : pendingWork_)
        if (work.pending()) pending.push_back(work.what);
    if (!pending.isEmpty()) {
        switch (questions_.quit(this, pending)) {
            case QuitAnswer::Finish:
                for (const PendingWork& work : pendingWork_) {
                    if (work.pending() && !work.finish()) {
                        event->ignore();
                        return;
                    }
                }
                break;
            case QuitAnswer::Discard:
                break;
            case QuitAnswer::Cancel:
                event->ignore();
                return;
        }
    }
    event->accept();
    QCoreApplication::quit();
}

}  // namespace zum
