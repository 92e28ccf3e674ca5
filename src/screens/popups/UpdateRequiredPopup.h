#pragma once

#include "ui/navigation/PopupView.h"

namespace Game {

/// Tells a player whose version is older than the backend accepts that a new one is out, and leads to the store.
class UpdateRequiredPopup : public Orvanta::PopupView {
public:
    /// The store page opens half a second of real time later; the popup stays open.
    void OnOkButtonClick();
};

} // namespace Game
