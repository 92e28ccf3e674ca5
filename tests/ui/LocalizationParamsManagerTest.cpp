/*
 * Checks that a parameter's value is filled into a label's term, both when the term is set and
 * when the value changes later.
 */
#include "ui/localisation/LocalizationParamsManager.h"
#include "engine/ui/Label.h"
#include "support/UiTest.h"

using namespace Engine;
using namespace Game;

namespace {

using LocalizationParamsManagerTest = UiTest;

TEST_F(LocalizationParamsManagerTest, ShownTermsTakeInAValueAtOnceOnlyWhenAskedTo) {
    auto& parameters = Root.Add<LocalizationParamsManager>();
    parameters.SetParameterValue("Level", "3");
    Label& label = AddRect(Root, "Level", {}, {400, 100}).Add<Label>();
    label.SetTerm("Popups/Lvl");
    EXPECT_EQ(label.Text(), "Level 3");

    // The `false` leaves the shown text alone; the next call refreshes it without a frame.
    parameters.SetParameterValue("Level", "4", false);
    EXPECT_EQ(label.Text(), "Level 3");
    parameters.SetParameterValue("Level", "5");
    EXPECT_EQ(label.Text(), "Level 5");
}

} // namespace
