/*
 * Builds the pages of the tab widget and keeps the small state behind them; none of them saves
 * anything itself. The front end's page takes stored settings in, lets them be edited and hands
 * them back as one value, while its buttons only emit signals for the owner to act on. Its theme
 * names exist twice, as shown text in the list and as stored bytes in a vector whose first place
 * belongs to the stored name. The player's page holds no state, and the joystick page shows the
 * entries it is handed.
 */
#include "qt_configuration_tabs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "JoystickList.h"
#include "ThemeList.h"
#include "qt_shown_text.h"

namespace zum {

namespace {

// The object name lets code look the button up apart from its caption, which two of these tabs
// share. Both texts are read as Latin-1.
QPushButton* namedButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The theme list reads the folders again each time it drops down: a theme added while
// ZumConf runs is offered at once.
class ThemeBox : public QComboBox {
  public:
    // `beforePopup` is called without a check, so it must not be empty.
    ThemeBox(QWidget* parent, std::function<void()> beforePopup)
        : QComboBox(parent), beforePopup_(std::move(beforePopup)) {}
    // The refill comes before the base class opens the list, so that the popup is laid out with
    // the new entries.
    void showPopup() override {
        beforePopup_();
        QComboBox::showPopup();
    }

  private:
    std::function<void()> beforePopup_;
};

// The "Apply" button of a tab, at its bottom right.
QHBoxLayout* bottomRight(QPushButton* button) {
    // The stretch takes the spare width and so pushes the button to the right. The row has no
    // parent yet; the layout it is added to takes it over.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(button);
    return row;
}

}  // namespace

FrontendTab::FrontendTab(std::filesystem::path cabinetFolder, QWidget* parent)
    : QWidget(parent), cabinetFolder_(std::move(cabinetFolder)) {
    auto* group = new QGroupBox(this);

    auto* themeLabel = new QLabel(QStringLiteral("Theme:"), group);
    themeList_ = new ThemeBox(group, [this] { refreshThemes(); });
    themeList_->setObjectName(QStringLiteral("themeList"));
    themeList_->setEditable(true);
    // Enter on a typed name must not add it to the list: entries come from the theme folders
    // alone.
    themeList_->setInsertPolicy(QComboBox::NoInsert);
    // Stands in the box only until showStored puts the stored name there.
    themeList_->setEditText(QStringLiteral("No themes found..."));
    themeList_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    themeLabel->setBuddy(themeList_);

    disableScreensaverBox_ = new QCheckBox(QStringLiteral("Disable Screensaver"), group);
    disableScreensaverBox_->setObjectName(QStringLiteral("disableScreensaverBox"));
    fillScreenBox_ = new QCheckBox(QStringLiteral("Fill the screen"), group);
    fillScreenBox_->setObjectName(QStringLiteral("fillScreenBox"));
    editMenuLayoutButton_ = namedButton("editMenuLayoutButton", "Edit Menu Layout...", group);
    editMenuLayoutButton_->setEnabled(false);  // until a menu editor is handed over
    auto* editKeyAssignmentsButton =
        namedButton("editKeyAssignmentsButton", "Edit Key Assignments...", group);
    auto* applyButton = namedButton("applyFrontendButton", "Apply", this);

    auto* themeRow = new QHBoxLayout;
    themeRow->addWidget(themeLabel);
    themeRow->addWidget(themeList_, 1);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(themeRow);
    groupLayout->addWidget(disableScreensaverBox_);
    groupLayout->addWidget(fillScreenBox_);
    groupLayout->addWidget(editMenuLayoutButton_);
    groupLayout->addWidget(editKeyAssignmentsButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch();
    layout->addLayout(bottomRight(applyButton));

    connect(editMenuLayoutButton_, &QPushButton::clicked, this,
            &FrontendTab::editMenuLayoutClicked);
    connect(editKeyAssignmentsButton, &QPushButton::clicked, this,
            &FrontendTab::editKeyAssignmentsClicked);
    connect(applyButton, &QPushButton::clicked, this, &FrontendTab::applyClicked);
}

void FrontendTab::setMenuEditorAvailable(bool available) {
    editMenuLayoutButton_->setEnabled(available);
}

// Can be called again at any time: it replaces both switches, the theme text and the known names,
// so edits not applied are lost.
void FrontendTab::showStored(const MainWindowSettings& stored) {
    disableScreensaverBox_->setChecked(stored.disableScreensaver);
    fillScreenBox_->setChecked(stored.fillScreen);

    // Set before the refresh, which keeps just this first name and adds the folders' names behind
    // it.
    knownThemeNames_ = {stored.theme};
    refreshThemes();
    // The stored name, even where no such folder exists; no entry selected.
    themeList_->setCurrentIndex(-1);
    // After the index is cleared, since that empties the edit line as well.
    themeList_->setEditText(shownText(stored.theme));
    // A name longer than the box then shows its beginning.
    themeList_->lineEdit()->setCursorPosition(0);
}

// The box holds shown text, so the known stored names go along to turn it back into the name to
// store.
MainWindowSettings FrontendTab::edited() const {
    return {themeNameToStore(themeList_->currentText().toStdString(), knownThemeNames_),
            disableScreensaverBox_->isChecked(), fillScreenBox_->isChecked()};
}

// Refills the list and the known names in step. With "Old" stored and the folders "A" and "B", the
// list holds A, B and the vector Old, A, B: entry i of the list is name i + 1 of the vector.
void FrontendTab::refreshThemes() {
    // Taken first, because clearing the list and selecting an entry both change the edit line.
    const QString text = themeList_->currentText();
    knownThemeNames_.resize(1);  // the stored name stays first
    themeList_->clear();
    for (const std::string& name : listThemes(cabinetFolder_)) {
        themeList_->addItem(shownText(name));
        knownThemeNames_.push_back(name);
    }
    // A text that matches no entry gives -1, which selects nothing and empties the edit line; the
    // next line puts the text back.
    themeList_->setCurrentIndex(themeList_->findText(text, Qt::MatchExactly));
    themeList_->setEditText(text);
}

// No control here is kept in a member or connected, and the resolution is fixed text.
PlayerTab::PlayerTab(QWidget* parent) : QWidget(parent) {
    auto* desktopResolution = new QCheckBox(QStringLiteral("Use desktop resolution"), this);
    desktopResolution->setChecked(true);
    desktopResolution->setEnabled(false);

    auto* custom = new QGroupBox(QStringLiteral("Custom Resolution"), this);
    // Disabling the group disables the fields inside it too.
    custom->setEnabled(false);
    auto* width = new QLineEdit(QStringLiteral("1024"), custom);
    auto* by = new QLabel(QStringLiteral("x"), custom);
    auto* height = new QLineEdit(QStringLiteral("768"), custom);
    // Neither field has a label of its own, so assistive tools get their names here.
    width->setAccessibleName(QStringLiteral("Width"));
    height->setAccessibleName(QStringLiteral("Height"));
    auto* customLayout = new QHBoxLayout(custom);
    customLayout->addWidget(width);
    customLayout->addWidget(by);
    customLayout->addWidget(height);

    auto* keys = namedButton("editPlayerKeysButton", "Edit Key Assignments...", this);
    keys->setEnabled(false);
    auto* apply = namedButton("applyPlayerButton", "Apply", this);  // no action

    auto* why = new QLabel(QStringLiteral("No ZumPlay is installed with this suite yet:\n"
                                          "nothing on this tab is read or written."),
                           this);
    why->setObjectName(QStringLiteral("playerDisabledLine"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(why);
    layout->addWidget(desktopResolution);
    layout->addWidget(custom);
    layout->addWidget(keys);
    layout->addStretch();
    layout->addLayout(bottomRight(apply));
}

JoystickTab::JoystickTab(QWidget* parent) : QWidget(parent) {
    auto* label = new QLabel(QStringLiteral("Joysticks:"), this);
    joystickList_ = new QComboBox(this);
    joystickList_->setObjectName(QStringLiteral("joystickList"));
    // Editable so that the text for "no joysticks" can stand in the box without being an entry;
    // setEditText and lineEdit() below depend on it.
    joystickList_->setEditable(true);
    joystickList_->setInsertPolicy(QComboBox::NoInsert);
    joystickList_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    label->setBuddy(joystickList_);
    auto* editAssignmentsButton =
        namedButton("editJoystickAssignmentsButton", "Edit Assignments...", this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);  // above the list, which then has room for its texts
    layout->addWidget(joystickList_);
    layout->addWidget(editAssignmentsButton);
    layout->addStretch();

    connect(editAssignmentsButton, &QPushButton::clicked, this,
            &JoystickTab::editAssignmentsClicked);
}

// Compares the new entries with the listed ones, then rebuilds the list around the old position.
// The selection is kept by position, not by text.
void JoystickTab::showJoysticks(const QStringList& entries, bool keepSame) {
    QStringList listed;
    for (int i = 0; i < joystickList_->count(); ++i) listed << joystickList_->itemText(i);
    // An empty list is never taken as unchanged: at the first call it is empty too, and the text
    // for "no joysticks" must still be set.
    if (keepSame && entries == listed && !listed.isEmpty()) return;  // nothing came or went
    const int current = joystickList_->currentIndex();
    joystickList_->clear();
    joystickList_->addItems(entries);
    if (joystickList_->count() > 0) {
        // With the third of three entries selected (2) and two left, the clamp gives 1, the last
        // one; with nothing selected (-1) it gives 0, the first.
        joystickList_->setCurrentIndex(std::clamp(current, 0, joystickList_->count() - 1));
    } else {
        // The length is passed along, so the text need not end in a null character.
        joystickList_->setEditText(
            QString::fromUtf8(kNoJoysticksText.data(), static_cast<int>(kNoJoysticksText.size())));
    }
    joystickList_->lineEdit()->setCursorPosition(0);
}

}  // namespace zum
