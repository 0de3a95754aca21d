#pragma once
// The menu layout editor without its window: the working copy of the menu file, the menu
// list (the entries of the menu box and of the link box, in step), the edited menu, the
// item list and the selected item, and every command of the window as an operation.
// Texts are the stored bytes; the window converts them for display.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "IniImage.h"
#include "MenuEditorItem.h"
#include "MenuFileState.h"

namespace zum {

class MenuEditor {
  public:
    // Starts on the first menu of the working copy, its item list filled and nothing
    // selected in it yet (the window selects the first item when it is shown).
    MenuEditor(IniImage workingCopy, std::string theme);
    // The working copy from the cabinet folder's "Menu.ini", the theme name from its
    // "ZumTV.ini"; missing files give an empty working copy and an empty theme name. A menu
    // file that is there but cannot be read gives an empty working copy and loadProblem().
    static MenuEditor load(const std::filesystem::path& cabinetFolder);

    // Why the menu file could not be read ("Cannot open file <path>: <reason>"); empty when
    // it was read or is not there.
    const std::string& loadProblem() const { return loadProblem_; }
    // True once the working copy or the menu list holds an edit that Save has not written.
    bool modified() const { return modified_; }
    // True when the menu file on disk is no longer the one loaded or last saved.
    bool changedOnDisk(const std::filesystem::path& cabinetFolder) const;

    // The listed menus whose NumItems runs past the items the file holds.
    std::vector<OverstatedMenu> overstatedMenus() const;
    // Sets each of them to the items it holds; an edit like any other.
    void trimOverstatedMenus();
    // A listed menu whose name equals `name` without regard to case.
    std::optional<std::string> menuNamed(std::string_view name) const;

    const IniImage& workingCopy() const { return workingCopy_; }
    const std::string& theme() const { return theme_; }
    // The theme name from the cabinet folder's "ZumTV.ini" as it is now.
    void readTheme(const std::filesystem::path& cabinetFolder);

    const std::vector<std::string>& menus() const { return menus_; }
    std::optional<std::size_t> selectedMenu() const { return selectedMenu_; }
    // The menu box's text; every item read and write goes to this section.
    const std::string& editedMenu() const { return editedMenu_; }
    const std::vector<std::string>& items() const { return items_; }
    std::optional<std::size_t> selectedItem() const { return selectedItem_; }
    // The selected position plus one; 0, which addresses no item, when none is selected.
    std::int64_t itemNumber() const;
    // The item box's text: the selected entry, or what was typed.
    const std::string& itemText() const { return itemText_; }

    // Choosing a menu: picked from the list or typed. The item list is read anew and its
    // first item selected.
    void pickMenu(std::size_t position);
    void typeMenu(std::string name);
    // Choosing an item; typed text selects none.
    void pickItem(std::size_t position);
    void typeItem(std::string text);
    // Each showing of the window starts on the first item again.
    void selectFirstItem();
    ItemView view() const;

    // Field edits of the selected item; nothing happens when none is selected. Texts are
    // stored as given, but a line break would end the line in the file and start a key or
    // section of its own, so it is stored as a blank.
    // Returns true when the item box's entry was renamed.
    bool rename(std::string_view name);
    void setText(ItemField field, std::string_view text);
    void setFlag(ItemField field, bool on);
    void updateIcon(std::string_view icon);
    // The icon field of the selected item; empty when none is selected.
    std::string icon() const;
    // The user answered Yes to the type change: a caption stores its type word, any other
    // text stores no type; link, path, exe and params are emptied either way.
    void changeType(std::string_view typeText);

    // A new menu is listed and edited; it gets a section with its first item. An empty name
    // adds nothing; a name that a listed menu has, in any letter case, or that the INI
    // writers refuse (see IniWriteRules.h) raises an error and adds nothing.
    void newMenu(std::string name);
    // Appends an item to the edited menu and selects it; a caption stores its type word and
    // the name is stored without the blanks at its ends. Raises an error, changing
    // nothing, when the menu holds kMaxMenuItems items already or the write is refused.
    void newItem(std::string name, std::string_view typeCaption);
    // Takes the selected menu off the list (its section stays in the working copy) and
    // edits the first menu.
    void removeMenu();
    // Removes the selected item, moves the later ones down by one with all ten fields and
    // selects the first item. False when no item is selected.
    bool removeItem();
    // Swaps the selected item with its neighbour above or below, all ten fields, and keeps
    // it selected at its new place. False, changing nothing, when no item is selected or it
    // has no such neighbour.
    bool moveItemUp();
    bool moveItemDown();

    // The menu file as Save writes it; see MenuEditorSave.h.
    std::string fileText() const;
    // Raises "Unable to write to <path>: <reason>"; the editor is unchanged then. Once
    // written, the editor holds no unsaved edits.
    void save(const std::filesystem::path& cabinetFolder);

  private:
    void reloadItems();
    bool swapWithNeighbour(std::int64_t step);
    void writeText(std::int64_t number, ItemField field, std::string_view text);

    IniImage workingCopy_;
    std::string theme_;
    std::vector<std::string> menus_;
    std::optional<std::size_t> selectedMenu_;
    std::string editedMenu_;
    std::vector<std::string> items_;
    std::optional<std::size_t> selectedItem_;
    std::string itemText_;
    std::string loadProblem_;
    std::optional<std::size_t> diskFingerprint_;
    bool modified_ = false;
};

}  // namespace zum
