#pragma once

// Registers the currency counters of the main screen ("MoneyLabel",
// "MoneyScale", "DiamondBtn"), the reward effect windows and their particle
// steering ("ParticlePath"), and the feature-tip and congratulation windows,
// so templates can carry them. Calling again changes nothing.
void RegisterHudComponentTypes();
