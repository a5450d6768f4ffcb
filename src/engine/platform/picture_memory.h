// How the process's allocator treats the game's pictures: megabytes each, and they come and go with the scenes.
#pragma once

namespace eng {

// Gives every large block pages of its own that go back to the system when it is freed. Left to itself the C
// library raises that limit after each large free, so later pictures land in the common heap and leave holes there
// that stay resident once their scene is gone (tens of megabytes over a few scene changes). Call once at start-up.
void returnFreedPicturesToTheSystem();

}  // namespace eng
