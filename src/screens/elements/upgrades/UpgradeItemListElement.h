#pragma once

#include "data/models/UpgradeData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Game {

class UpgradeItemElement;

/// A list of upgrade rows, each made from the template.
class UpgradeItemListElement : public Engine::Component {
public:
    Engine::Template UpgradeItemElementTemplate; ///< Of any kind of `UpgradeItemElement`.
    Engine::Ref<Engine::SceneObject> Container;  ///< Where the rows go; else this object.

    /// One row for each, in order, after those that are already there have gone.
    void Initialize(const std::vector<UpgradeData>& data);

    /// Removes every row.
    void Dispose();

    /// The rows that are there now, in order.
    const std::vector<Engine::Ref<UpgradeItemElement>>& Rows() const { return _rows; }
    std::size_t RowCount() const { return _rows.size(); }

private:
    std::vector<Engine::Ref<UpgradeItemElement>> _rows;
};

} // namespace Game
