// The battle's module life: creates the battle singletons in their order when a level is entered and releases
// them in theirs when the battle is left. Collaborators not yet part of the game stay null, and every caller of
// one tests it.
#pragma once

void initGameModule();
void exitGameModule();
