/*
 * Builds tabs with their panels, and keeps the entries, the toggle group and the visible panel in
 * step. A toggle that comes on selects its entry, which shows one panel and hides the others.
 * Selection by index is deferred and goes through both the entry and the group. Disabled entries
 * leave the list and wait in a second one until they are enabled again.
 */
#include "ui/elements/TabControl.h"

#include "framework/CoroutineController.h"
#include "ui/elements/OrvToggleGroup.h"

#include <algorithm>

namespace Orvanta {
using namespace Engine;

namespace {

void Show(const TabControlEntry& entry, bool selected) {
    entry.Panel->SetActive(selected);
    entry.Tab->Owner().Require<TabItem>().ChangeState(selected);
}

// Out of sight and out of the toggles' count at once, since new tabs may be built within the frame.
void Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

} // namespace

OrvToggleGroup& TabControl::Group() const {
    return *Ref(Owner().GetInChildren<OrvToggleGroup>(Search::All));
}

void TabControl::Build(int count, const Template& panelTemplate) {
    _tabItems.clear();
    _tabSeperators.clear();
    _entries.clear();
    for (int index = 0; index < count; ++index) {
        auto& tab = TabTemplate.Instantiate(&*TabContainer).Require<TabItem>();
        const TabControlEntry entry{&panelTemplate.Instantiate(&*PanelContainer), &tab.Toggle()};
        // Separators stand only between tabs, so four tabs get three.
        if (index < count - 1)
            _tabSeperators.emplace_back(&TabBracketTemplate.Instantiate(&*TabContainer));
        Group().AddToggle(tab.Toggle());
        _tabItems.emplace_back(&tab);
        AddButtonListener(entry);
        AddEntry(entry);
    }
    if (count > 0)
        SelectTab(_entries[HasEntry(InitialTabIndex) ? InitialTabIndex : 0]);
}

void TabControl::Clear() {
    ++_clearCount;
    Group().ToggleList.clear();
    // The members are emptied before their objects are discarded, so code that runs meanwhile
    // finds no dying entries.
    for (const Ref<SceneObject>& separator : std::exchange(_tabSeperators, {}))
        Discard(*separator);
    for (const Ref<TabItem>& tab : std::exchange(_tabItems, {}))
        Discard(tab->Owner());
    for (const TabControlEntry& entry : std::exchange(_entries, {})) {
        RemoveButtonListener(entry);
        Discard(*entry.Panel);
    }
}

void TabControl::SelectTab(int index) {
    if (!HasEntry(index))
        index = 0;
    CoroutineController::DoAfterFixedUpdate(WhileAlive(this, [this, index, clearCount = _clearCount] {
        // The list may have changed during the wait. The index alone would not tell, since after a
        // `Clear` and a new build it could point at an unrelated tab.
        if (clearCount != _clearCount || !HasEntry(index))
            return;
        SelectTab(_entries[index]);
        Group().SelectToggle(index);
    }));
}

void TabControl::SelectTab(const TabControlEntry& selectedEntry) {
    // The argument may refer into `_entries`, which a listener of `TabChanged` can alter, so
    // copies are used here and in the loop.
    const TabControlEntry selected = selectedEntry;
    for (int index = 0; index < EntryCount(); ++index) {
        const TabControlEntry entry = _entries[index];
        if (entry == selected) {
            LastTabIndex = index;
            TabChanged.Raise();
        }
        Show(entry, entry == selected);
    }
}

int TabControl::GetActiveTab() const {
    const auto active = std::ranges::find_if(_entries, [](const TabControlEntry& entry) { return entry.Tab->IsOn(); });
    return active == _entries.end() ? 0 : static_cast<int>(active - _entries.begin());
}

void TabControl::CloseAll() {
    // An entry without a tab equals none that has one, so every panel is hidden, no event is
    // raised and `LastTabIndex` stays.
    SelectTab(TabControlEntry());
}

void TabControl::RemoveEntry(int index) {
    if (!HasEntry(index))
        return;
    _entries[index].Panel->SetActive(false);
    _entries[index].Tab->Owner().SetActive(false);
    _entries.erase(_entries.begin() + index);
}

void TabControl::DisableEntry(int index) {
    // Saved first, because `RemoveEntry` erases it from the list; the objects are only hidden.
    if (HasEntry(index))
        _disabledEntries.push_back(_entries[index]);
    RemoveEntry(index);
}

// Taken by value, because `EnableAllEntries` passes the front of the very list that is erased from
// here.
void TabControl::EnableEntry(TabControlEntry entry) {
    std::erase(_disabledEntries, entry);
    // An entry without a tab is erased too, or the loop in `EnableAllEntries` would never end.
    if (!entry.Tab)
        return;
    entry.Panel->SetActive(true);
    entry.Tab->Owner().SetActive(true);
    AddEntry(entry);
}

void TabControl::EnableAllEntries() {
    while (!_disabledEntries.empty())
        EnableEntry(_disabledEntries.front());
}

void TabControl::AddButtonListener(const TabControlEntry& entry) {
    // The entry is captured rather than its index, which would go stale once an earlier entry is
    // removed.
    entry.Tab->ValueChanged.Subscribe(this, [this, entry](bool on) {
        if (on)
            SelectTab(entry);
    });
}

void TabControl::RemoveButtonListener(const TabControlEntry& entry) {
    entry.Tab->ValueChanged.Clear();
}

} // namespace Orvanta
