#pragma once

#include "content/ui/theme/Node.h"

namespace Game {

class LeaderboardLoadingOverlay;
class LeaderboardPopup;
class LeaderboardProgressPanel;
class LeaderboardScrollerElement;

/// A league's list filling `parent`, with its row templates.
LeaderboardScrollerElement& AddLeagueList(Node parent);

LeaderboardPopup& BuildLeaderboardPopup(Node root);
LeaderboardLoadingOverlay& BuildLeaderboardLoadingOverlay(Node root);
LeaderboardProgressPanel& BuildLeaderboardProgressPanel(Node root);

} // namespace Game
