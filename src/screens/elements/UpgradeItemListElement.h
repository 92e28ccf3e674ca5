#pragma once

#include "data/models/UpgradeData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Game {

/// A column of upgrade rows, each made from the template.
// TODO: the rows' own element with its buy button, which the upgrade screens share
class UpgradeItemListElement : public Engine::Component {
public:
    /// Gets the row's name under "Name" and its level under "Level", both labels.
    Engine::Template RowTemplate;
    Engine::Ref<Engine::SceneObject> Container; ///< Where the rows go; else this object.

    /// One row for each, in order, after those that are already there have gone.
    void Initialize(const std::vector<UpgradeData>& upgrades);

    /// Destroys the rows.
    void Dispose();

    std::size_t RowCount() const { return _rows.size(); }

private:
    std::vector<Engine::Ref<Engine::SceneObject>> _rows;
};

} // namespace Game
