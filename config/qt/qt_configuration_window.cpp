/*
 * Joins the tabs to the settings file and to tool windows that are handed in as functions. A click
 * on a tab arrives as a signal: the edit buttons ask the matching function for its window and show
 * it, and Apply checks the theme, writes the file and reports the path. The tabs are filled at the
 * first show, not in the constructor, so the setters can be called in between. Closing the window
 * asks about work registered as pending and then ends the program.
 */
#include "qt_configuration_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "JoystickList.h"
#include "MainWindowSettings.h"
#include "ThemeList.h"
#include "qt_configuration_tabs.h"
#include "qt_shown_text.h"
#include "qt_window_frame.h"

namespace zum {

// The questions start as message boxes, so they can be called even when setQuestions never is.
ConfigurationWindow::ConfigurationWindow(const std::filesystem::path& cabinetFolder,
                                         std::function<int()> joysticksPresent, QWidget* parent)
    : QWidget(parent),
      settings_(cabinetFolder, kMainWindowSettingsName),
      cabinetFolder_(cabinetFolder),
      joysticksPresent_(std::move(joysticksPresent)),
      questions_(messageBoxQuestions()) {
    setObjectName(QStringLiteral("configurationWindow"));
    setWindowTitle(QStringLiteral("ZumConf"));

    // The tabs are made without a parent; addTab hands them to the tab widget, which then owns
    // them.
    frontendTab_ = new FrontendTab(cabinetFolder);
    joystickTab_ = new JoystickTab;
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(frontendTab_, QStringLiteral("ZumFE"));
    tabs->addTab(new PlayerTab, QStringLiteral("ZumPlay"));
    tabs->addTab(joystickTab_, QStringLiteral("ZumJoy"));
    tabs->setCurrentIndex(0);
    // The lambdas read the member at the click, so a tool window handed over after construction is
    // found.
    connect(frontendTab_, &FrontendTab::editMenuLayoutClicked, this,
            [this] { showToolWindow(menuEditor_); });
    connect(frontendTab_, &FrontendTab::editKeyAssignmentsClicked, this,
            [this] { showToolWindow(keyAssignmentDialog_); });
    connect(frontendTab_, &FrontendTab::applyClicked, this,
            &ConfigurationWindow::applyFrontendSettings);
    connect(joystickTab_, &JoystickTab::editAssignmentsClicked, this,
            [this] { showToolWindow(joystickAssignmentDialog_); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(tabs);
    statusLine_ = statusLine(this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(statusLine_, 1);
    bottom->addWidget(closeButton(*this));  // Close ends ZumConf, as the close box
    layout->addLayout(bottom);
    makeFixedWindow(*this, QSize(229, 192), ContentsRoom::Least);
}

// Does nothing when no function was handed over or when it returns null.
void ConfigurationWindow::showToolWindow(const ToolWindow& tool) {
    QWidget* window = tool ? tool() : nullptr;
    if (!window) return;
    // Placed by ZumConf: a cabinet session often has no window manager to place it.
    showOnScreen(*window, this);
}

void ConfigurationWindow::setMenuEditor(ToolWindow editor) {
    // Tested before the move below, after which the state of `editor` is unspecified. An empty
    // function disables the button again.
    frontendTab_->setMenuEditorAvailable(static_cast<bool>(editor));
    menuEditor_ = std::move(editor);
}

void ConfigurationWindow::setKeyAssignmentDialog(ToolWindow dialog) {
    keyAssignmentDialog_ = std::move(dialog);
}

void ConfigurationWindow::setJoystickAssignmentDialog(ToolWindow dialog) {
    joystickAssignmentDialog_ = std::move(dialog);
}

// A window can be shown more than once; the flag keeps a later show from overwriting edits with
// the stored settings.
void ConfigurationWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!filled_) {
        // Set before the tabs are filled, so that refreshJoysticks already asks for an unchanged
        // list to be kept. If the pads were listed before the first show, that list stays as it
        // is.
        filled_ = true;
        fillTabs();
    }
}

void ConfigurationWindow::fillTabs() {
    frontendTab_->showStored(readMainWindowSettings(settings_));
    refreshJoysticks();
}

// Shows nothing by itself: the names are read at the next refreshJoysticks, at the latest by the
// one at the first show.
void ConfigurationWindow::setJoystickNames(std::function<std::vector<std::string>()> names) {
    joystickNames_ = std::move(names);
}

// The names win over the count when both functions are there; with neither, the list is made for 0
// joysticks.
void ConfigurationWindow::refreshJoysticks() {
    const std::vector<std::string> entries =
        joystickNames_ ? joystickListEntries(joystickNames_())
                       : joystickListEntries(joysticksPresent_ ? joysticksPresent_() : 0);
    QStringList shown;
    for (const std::string& entry : entries) shown << shownText(entry);
    joystickTab_->showJoysticks(shown, filled_);
}

ConfigurationWindow::Questions ConfigurationWindow::messageBoxQuestions() {
    Questions q;
    // "No" is the default button, so a bare Enter writes nothing.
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
        // The box owns its buttons; the pointers serve to tell which one was clicked, as long as
        // the box exists.
        QPushButton* finish =
            box.addButton(QStringLiteral("Apply and Save"), QMessageBox::AcceptRole);
        QPushButton* discard = box.addButton(QMessageBox::Discard);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(finish);
        box.exec();
        // What is neither of the two buttons counts as Cancel, Escape included, so work is dropped
        // only by an explicit click on Discard.
        if (box.clickedButton() == finish) return QuitAnswer::Finish;
        if (box.clickedButton() == discard) return QuitAnswer::Discard;
        return QuitAnswer::Cancel;
    };
    return q;
}

// Fills the empty questions with the message boxes, so the callers need not test them before a
// call.
void ConfigurationWindow::setQuestions(Questions questions) {
    const Questions boxes = messageBoxQuestions();
    if (!questions.useMissingTheme) questions.useMissingTheme = boxes.useMissingTheme;
    if (!questions.quit) questions.quit = boxes.quit;
    questions_ = std::move(questions);
}

// Pieces are named and finished in the order they were added. `pending` and `finish` are called
// without a test, so neither may be empty.
void ConfigurationWindow::addPendingWork(PendingWork work) {
    pendingWork_.push_back(std::move(work));
}

void ConfigurationWindow::applyFrontendSettings() {
    const MainWindowSettings edited = frontendTab_->edited();
    // A name typed that names no folder is asked about; the stored name goes back unasked.
    if (edited.theme != frontendTab_->storedTheme()) {
        // The question comes only when a folder is missing. "No" returns before anything is
        // written, and the typed name stays in the box.
        if (const auto folder = missingThemeFolder(cabinetFolder_, edited.theme);
            folder && !questions_.useMissingTheme(this, shownText(folder->string())))
            return;
    }
    // A failed write returns before the stored name is changed, so the next Apply still compares
    // with the name from before.
    try {
        applyMainWindowSettings(settings_, edited);
    } catch (const std::exception& failure) {
        showErrorBox(this, shownText(failure.what()));
        return;
    }
    // From here on this name counts as stored: a second Apply of the same theme without a folder
    // does not ask again.
    frontendTab_->setStoredTheme(edited.theme);
    showSavedTo(statusLine_, shownText(settings_.path().string()));
}

void ConfigurationWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program; work that a tool window holds is asked
    // about first, and only then.
    QStringList pending;
    // Collects just the names for the question; with none pending the window closes unasked.
    for (const PendingWork& work : pendingWork_)
        if (work.pending()) pending.push_back(work.what);
    if (!pending.isEmpty()) {
        switch (questions_.quit(this, pending)) {
            case QuitAnswer::Finish:
                // Stops at the first piece that fails. With two pending, if the first is saved and
                // the second fails, the window stays open and the first stays saved.
                for (const PendingWork& work : pendingWork_) {
                    // Asked again for each piece, so that `finish` is not called where nothing is
                    // pending.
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
    // Asked for outright, because a tool window still open would keep Qt from ending with the main
    // window.
    QCoreApplication::quit();
}

}  // namespace zum
