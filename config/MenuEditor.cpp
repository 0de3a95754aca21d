/*
 * Edits a menu file in memory and writes it out on save. The working copy holds the stored keys,
 * while menus_ and items_ mirror its menu and item names for the window's lists, so an operation
 * that changes one side must keep the other in step. Item operations address the section named by
 * editedMenu_ and the number from itemNumber(), so a menu and an item are chosen before a field is
 * edited. Edits set modified_, which a successful save clears.
 */
#include "MenuEditor.h"

#include <utility>

#include "CaseInsensitive.h"
#include "Error.h"
#include "FileNames.h"
#include "FrontendSettings.h"
#include "IniWriteRules.h"
#include "MenuEditorSave.h"
#include "SuiteFiles.h"

namespace zum {

namespace {
// A typed text on one line: a pasted line break would start a new key line.
std::string oneLine(std::string_view text) {
    // Each such character becomes one blank, so a pasted "\r\n" gives two and the length stays the
    // same.
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    return line;
}
}  // namespace

// menus_ is filled from workingCopy_, not from the moved-from parameter. This relies on
// workingCopy_ being declared before menus_, since members are initialised in declaration order.
MenuEditor::MenuEditor(IniImage workingCopy, std::string theme)
    : workingCopy_(std::move(workingCopy)),
      theme_(std::move(theme)),
      menus_(workingCopy_.sectionNames()) {
    if (!menus_.empty()) {
        selectedMenu_ = 0;
        editedMenu_ = menus_.front();
    }
    reloadItems();
    // reloadItems has just selected the first item; this undoes it, so the editor starts with none
    // selected.
    selectedItem_.reset();
    itemText_.clear();
}

MenuEditor MenuEditor::load(const std::filesystem::path& cabinetFolder) {
    MenuFileRead menuFile = readMenuFile(resolveFileName(kMenuFile, cabinetFolder));
    MenuEditor editor(std::move(menuFile.image), "");
    editor.readTheme(cabinetFolder);
    editor.loadProblem_ = std::move(menuFile.problem);
    // Taken from the read's own result rather than by looking at the file again, so that
    // changedOnDisk compares with what was loaded.
    editor.diskFingerprint_ = menuFile.fingerprint;
    return editor;
}

void MenuEditor::readTheme(const std::filesystem::path& cabinetFolder) {
    theme_ =
        readFrontendSettings(IniImage::load(resolveFileName(kSettingsFile, cabinetFolder))).theme;
}

bool MenuEditor::changedOnDisk(const std::filesystem::path& cabinetFolder) const {
    return menuFileFingerprint(resolveFileName(kMenuFile, cabinetFolder)) != diskFingerprint_;
}

std::vector<OverstatedMenu> MenuEditor::overstatedMenus() const {
    // The zum:: is needed: inside the class the plain name finds this member, which hides the free
    // function.
    return zum::overstatedMenus(workingCopy_, menus_);
}

void MenuEditor::trimOverstatedMenus() {
    // The loop walks a list built beforehand, so writing to the working copy does not disturb it.
    for (const OverstatedMenu& m : overstatedMenus()) {
        workingCopy_.writeInteger(m.menu, kNumItemsKey, m.held);
        modified_ = true;
    }
    // The edited menu may have become shorter; items_ must match its new NumItems before an item
    // is used again.
    reloadItems();
}

std::optional<std::string> MenuEditor::menuNamed(std::string_view name) const {
    for (const std::string& menu : menus_) {
        if (equalsIgnoreCase(menu, name)) return menu;
    }
    return std::nullopt;
}

std::int64_t MenuEditor::itemNumber() const {
    // Positions start at 0 and item numbers in the file at 1, so position 0 is item 1.
    return selectedItem_ ? static_cast<std::int64_t>(*selectedItem_) + 1 : 0;
}

// Rebuilds items_ from the edited menu and moves the selection to its first item. An item without
// a name still gets an empty entry: with NumItems 3 and no name for item 2, items_ has three
// entries, and position 2 still means item 3.
void MenuEditor::reloadItems() {
    const std::int32_t count = menuItemCount(workingCopy_, editedMenu_);
    items_.clear();
    items_.reserve(static_cast<std::size_t>(count));
    for (std::int32_t n = 1; n <= count; ++n) {
        items_.push_back(workingCopy_.readString(editedMenu_, itemKey(n, ItemField::Name), ""));
    }
    selectFirstItem();
}

void MenuEditor::pickMenu(std::size_t position) {
    if (position >= menus_.size()) return;
    selectedMenu_ = position;
    editedMenu_ = menus_[position];
    reloadItems();
}

// A typed name leaves no list entry selected, even if it equals a listed one, and it is not added
// to menus_. Item edits still go to the section of that name.
void MenuEditor::typeMenu(std::string name) {
    selectedMenu_.reset();
    editedMenu_ = std::move(name);
    reloadItems();
}

void MenuEditor::pickItem(std::size_t position) {
    if (position >= items_.size()) return;
    selectedItem_ = position;
    itemText_ = items_[position];
}

void MenuEditor::typeItem(std::string text) {
    selectedItem_.reset();
    itemText_ = std::move(text);
}

void MenuEditor::selectFirstItem() {
    if (items_.empty()) {
        selectedItem_.reset();
        itemText_.clear();
    } else {
        pickItem(0);
    }
}

ItemView MenuEditor::view() const {
    return viewItem(workingCopy_, editedMenu_, itemNumber(), itemText_);
}

void MenuEditor::writeText(std::int64_t number, ItemField field, std::string_view text) {
    // Stored without the blanks at its ends, which reading the file drops anyway; the
    // field keeps them while the user types on.
    workingCopy_.writeString(editedMenu_, itemKey(number, field), trimLine(oneLine(text)));
}

bool MenuEditor::rename(std::string_view name) {
    if (!selectedItem_) return false;
    writeText(itemNumber(), ItemField::Name, name);
    modified_ = true;
    // The entry is changed in place because reloadItems would jump to the first item. It keeps the
    // blanks at its ends, which the stored value loses.
    items_[*selectedItem_] = oneLine(name);
    itemText_ = items_[*selectedItem_];
    return true;
}

void MenuEditor::setText(ItemField field, std::string_view text) {
    // Flag fields are refused here and text fields in setFlag, so a flag is not overwritten with
    // free text.
    if (!selectedItem_ || fieldInfo(field).flag) return;
    if (field == ItemField::Name) {
        rename(text);
    } else {
        writeText(itemNumber(), field, text);
        modified_ = true;
    }
}

void MenuEditor::setFlag(ItemField field, bool on) {
    if (!selectedItem_ || !fieldInfo(field).flag) return;
    workingCopy_.writeBool(editedMenu_, itemKey(itemNumber(), field), on);
    modified_ = true;
}

void MenuEditor::updateIcon(std::string_view icon) {
    if (!selectedItem_) return;
    writeText(itemNumber(), ItemField::Icon, icon);
    modified_ = true;
}

std::string MenuEditor::icon() const {
    return workingCopy_.readString(editedMenu_, itemKey(itemNumber(), ItemField::Icon), "");
}

void MenuEditor::changeType(std::string_view typeText) {
    if (!selectedItem_) return;
    const std::int64_t n = itemNumber();
    if (const auto word = typeWordOfCaption(typeText)) writeText(n, ItemField::Type, *word);
    for (const ItemField f : {ItemField::Link, ItemField::Path, ItemField::Exe, ItemField::Params})
        writeText(n, f, "");
    modified_ = true;
}

// The checks run before menus_ grows, so a refused name leaves the editor as it was. The new menu
// goes to the end of the list and becomes the edited one.
void MenuEditor::newMenu(std::string name) {
    if (name.empty()) return;
    std::string menu = oneLine(name);
    // Sections are matched without regard to case: two such names would edit one menu.
    if (const auto existing = menuNamed(menu))
        throw Error("There is a menu named \"" + *existing + "\" already");
    // Listed, it would be saved as a section that no write can reach.
    checkIniWrite(menu, kNumItemsKey, "0");
    menus_.push_back(std::move(menu));
    modified_ = true;
    pickMenu(menus_.size() - 1);
}

void MenuEditor::newItem(std::string name, std::string_view typeCaption) {
    const std::int32_t count = menuItemCount(workingCopy_, editedMenu_);
    if (count >= kMaxMenuItems) {
        throw Error("A menu can hold at most " + std::to_string(kMaxMenuItems) + " items");
    }
    // Both checked before anything changes: a refused write must not leave the item list,
    // NumItems and the selection out of step.
    const std::string itemName(trimLine(oneLine(name)));
    // The new item follows the last listed one: with two items, n is 3 and NumItems becomes 3.
    const auto n = static_cast<std::int64_t>(items_.size()) + 1;
    checkIniWrite(editedMenu_, kNumItemsKey, std::to_string(count + 1));
    checkIniWrite(editedMenu_, itemKey(n, ItemField::Name), itemName);
    items_.push_back(itemName);
    modified_ = true;
    workingCopy_.writeInteger(editedMenu_, kNumItemsKey, count + 1);
    // Every field is written: keys left over beyond NumItems must not come back to life in
    // the new item.
    const auto word = typeWordOfCaption(typeCaption);
    for (const ItemFieldInfo& f : kItemFields) {
        const std::string key = itemKey(n, f.field);
        if (f.flag) {
            workingCopy_.writeBool(editedMenu_, key, f.defaultOn);
        } else if (f.field == ItemField::Name) {
            workingCopy_.writeString(editedMenu_, key, items_.back());
        } else if (f.field == ItemField::Type) {
            workingCopy_.writeString(editedMenu_, key, word.value_or(""));
        } else {
            workingCopy_.writeString(editedMenu_, key, "");
        }
    }
    pickItem(items_.size() - 1);
}

// With a typed menu no list entry is selected, so nothing is taken off; the editor just returns to
// the first menu. When the list is empty, the edited name is cleared and the items are reloaded
// for it.
void MenuEditor::removeMenu() {
    if (selectedMenu_) {
        menus_.erase(menus_.begin() + static_cast<std::ptrdiff_t>(*selectedMenu_));
        modified_ = true;
    }
    if (menus_.empty()) {
        selectedMenu_.reset();
        editedMenu_.clear();
        reloadItems();
    } else {
        pickMenu(0);
    }
}

bool MenuEditor::removeItem() {
    if (!selectedItem_) return false;
    const std::int32_t count = menuItemCount(workingCopy_, editedMenu_);
    workingCopy_.writeInteger(editedMenu_, kNumItemsKey, count - 1);
    modified_ = true;
    // Both numbers are taken from the list as it was before the removal, since items_ is not
    // reloaded until the shift is done. Going upwards, each item is read before it is overwritten:
    // removing item 2 of 3 copies 3 to 2, then 4 to 3.
    const std::int64_t k = itemNumber();
    const auto c = static_cast<std::int64_t>(items_.size());
    // The last pass copies from beyond the list: the last position gets the defaults.
    for (std::int64_t i = k; i <= c; ++i) {
        for (const ItemFieldInfo& f : kItemFields) {
            const std::string from = itemKey(i + 1, f.field);
            const std::string to = itemKey(i, f.field);
            if (f.flag) {
                workingCopy_.writeBool(editedMenu_, to,
                                       workingCopy_.readBool(editedMenu_, from, f.defaultOn));
            } else {
                workingCopy_.writeString(editedMenu_, to,
                                         workingCopy_.readString(editedMenu_, from, ""));
            }
        }
    }
    reloadItems();
    return true;
}

bool MenuEditor::moveItemUp() {
    return swapWithNeighbour(-1);
}

bool MenuEditor::moveItemDown() {
    return swapWithNeighbour(1);
}

bool MenuEditor::swapWithNeighbour(std::int64_t step) {
    if (!selectedItem_) return false;
    const std::int64_t from = itemNumber();
    const std::int64_t to = from + step;
    // The first item has no neighbour above (to is 0) and the last none below; both end here,
    // before anything is written.
    if (to < 1 || to > static_cast<std::int64_t>(items_.size())) return false;
    for (const ItemFieldInfo& f : kItemFields) {
        const std::string a = itemKey(from, f.field);
        const std::string b = itemKey(to, f.field);
        if (f.flag) {
            // The value at `a` is kept aside because the next write replaces it. A key that is
            // absent is read as its default, and the swap then stores that default.
            const bool atA = workingCopy_.readBool(editedMenu_, a, f.defaultOn);
            workingCopy_.writeBool(editedMenu_, a,
                                   workingCopy_.readBool(editedMenu_, b, f.defaultOn));
            workingCopy_.writeBool(editedMenu_, b, atA);
        } else {
            const std::string atA = workingCopy_.readString(editedMenu_, a, "");
            workingCopy_.writeString(editedMenu_, a, workingCopy_.readString(editedMenu_, b, ""));
            workingCopy_.writeString(editedMenu_, b, atA);
        }
    }
    modified_ = true;
    const auto i = static_cast<std::size_t>(from - 1);
    const auto j = static_cast<std::size_t>(to - 1);
    // Swapping the two entries keeps the list in step without a reload, which would select the
    // first item instead of the moved one.
    std::swap(items_[i], items_[j]);
    pickItem(j);
    return true;
}

std::string MenuEditor::fileText() const {
    return menuFileText(workingCopy_, menus_);
}

void MenuEditor::save(const std::filesystem::path& cabinetFolder) {
    // If this raises an error, the lines below do not run, so the edits still count as unsaved and
    // the old fingerprint stays.
    saveMenuFile(cabinetFolder, workingCopy_, menus_);
    modified_ = false;
    // Taken after the write; with the old value, changedOnDisk would report the editor's own save
    // as a change from outside.
    diskFingerprint_ = menuFileFingerprint(resolveFileName(kMenuFile, cabinetFolder));
}

}  // namespace zum
