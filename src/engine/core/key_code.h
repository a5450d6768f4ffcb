// The keys the game listens to. Desktop Escape and the phone's back button are both Back; Home and Menu
// are both Home (the main-screen key).
#pragma once

namespace eng {

enum class KeyCode { Unknown, Back, Home };

}  // namespace eng
