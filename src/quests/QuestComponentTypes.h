#pragma once

// Registers the component types of the quests, the tutorial and the idle
// hint that templates name.
void RegisterQuestComponentTypes();
