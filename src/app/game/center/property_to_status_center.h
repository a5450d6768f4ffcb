// Completes an actor from its configuration: its hit points with the bar that shows them, and its attack damage.
#pragma once

class Actor;

void propertyToStatus(Actor& actor);
