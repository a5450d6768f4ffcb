// The battle's module life: creates the battle singletons in their order when a level is entered and releases
// them in theirs when the battle is left. Collaborators not yet part of the game stay null, and every caller of
// one tests it.
#pragma once

#include "app/game/other/type_factory.h"

class Base;

// Binds every class of the type registry to its creator in the given factory.
void registerGameClasses(TypeFactory<Base>& classes);

// Once per process, at start-up: the battle classes join the object registry and the actors' transition tables
// are read, so a broken table is printed before any battle.
void loadGameModules();

void initGameModule();
void exitGameModule();
