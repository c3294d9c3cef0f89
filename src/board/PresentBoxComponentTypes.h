#pragma once

// Registers the present boxes' component types under their class names
// ("PresentBoxCounter", "DropBoxAnim") so the main window's and the apron
// cell's templates can carry them. Calling again changes nothing.
void RegisterPresentBoxComponentTypes();
