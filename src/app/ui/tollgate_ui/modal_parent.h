// Which node a message box or prompt joins: the level-select scene when it runs, else the battle (its scene for
// the message box, its interface layer for the typed prompt), else for the message box whatever scene runs.
#pragma once

namespace eng {
class Node;
}

namespace modal {

inline constexpr const char* kLevelSelectScene = "tollgate_scene";
inline constexpr const char* kBattleScene = "game_scene";

eng::Node* messageBoxParent();
// Null when neither the level-select scene nor a battle interface exists: the prompt is then not shown.
eng::Node* promptParent();

}  // namespace modal
