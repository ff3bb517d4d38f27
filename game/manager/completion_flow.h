#pragma once
// The pure rules of the level-completion flow, by level number.
#include <optional>
#include <string>

namespace game {

// The skin-unlock panel comes first on odd completions from the third level on.
bool completionShowsSkinPanel(int levelNo, int currentLevel);
// Interstitials follow even completions.
bool completionShowsInterstitial(int currentLevel);
// The attribution event a completion sends, if any. The panel path and the path after the
// skin-unlock panel fire at different level indices.
std::optional<std::string> completionAttributionEvent(int levelNo, bool afterSkinPanel);

}  // namespace game
