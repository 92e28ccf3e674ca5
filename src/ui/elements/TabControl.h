#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "ui/elements/TabItem.h"

namespace Orvanta {

class OrvToggleGroup;

struct TabControlEntry {
    Engine::Ref<Engine::SceneObject> Panel;
    Engine::Ref<Engine::Toggle> Tab; ///< Its object has a `TabItem`.

    bool operator==(const TabControlEntry& other) const { return Tab == other.Tab; }
};

/// A bar of tabs with a panel each, of which one shows. An `OrvToggleGroup` must be at or below its object.
class TabControl : public Engine::Component {
public:
    static inline Engine::StaticEvent<> TabChanged;

    Engine::Ref<Engine::SceneObject> PanelContainer;
    Engine::Ref<Engine::SceneObject> TabContainer;
    Engine::Template TabTemplate;        ///< Its root has a `TabItem`.
    Engine::Template TabBracketTemplate; ///< Goes between two tabs.
    int InitialTabIndex = -1;            ///< -1 for the first.
    int LastTabIndex = 0;                ///< Of the entry selected last.

    /// Builds that many tabs and panels, and returns the `T` of each panel.
    template <class T>
    std::vector<Engine::Ref<T>> Initialize(int count, const Engine::Template& panelTemplate) {
        Build(count, panelTemplate);
        std::vector<Engine::Ref<T>> panels;
        for (const TabControlEntry& entry : _entries)
            panels.emplace_back(&entry.Panel->Require<T>());
        return panels;
    }

    /// Destroys what `Initialize` built.
    void Clear();

    /// Selects a physics step later; an index past the end means the first.
    void SelectTab(int index);
    void SelectTab(const TabControlEntry& selectedEntry);

    /// The first entry whose toggle is on; 0 when none is.
    int GetActiveTab() const;
    void CloseAll();

    /// An index past the end is ignored. An entry that is enabled again comes last.
    void AddEntry(const TabControlEntry& entry) { _entries.push_back(entry); }
    void RemoveEntry(int index);
    void DisableEntry(int index);
    void EnableEntry(TabControlEntry entry);
    void EnableAllEntries();

    void AddButtonListener(const TabControlEntry& entry);

    /// Takes every listener off the tab's toggle.
    void RemoveButtonListener(const TabControlEntry& entry);

    int EntryCount() const { return static_cast<int>(_entries.size()); }
    bool TabsVisibility() const { return TabContainer->ActiveSelf(); }
    void SetTabsVisibility(bool visible) { TabContainer->SetActive(visible); }
    const std::vector<TabControlEntry>& GetTabControlEntries() const { return _entries; }
    const std::vector<Engine::Ref<TabItem>>& GetTabItems() const { return _tabItems; }

private:
    void Build(int count, const Engine::Template& panelTemplate);
    OrvToggleGroup& Group() const;
    bool HasEntry(int index) const { return index >= 0 && index < EntryCount(); }

    std::vector<TabControlEntry> _entries;
    std::vector<TabControlEntry> _disabledEntries;
    std::vector<Engine::Ref<TabItem>> _tabItems;
    std::vector<Engine::Ref<Engine::SceneObject>> _tabSeperators;
    int _clearCount = 0; ///< Tells a deferred selection that its list is gone.
};

} // namespace Orvanta
