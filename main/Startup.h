// How a run begins, in a window or in the test driver.
#pragma once

#include <string>

#include "engine/core/async/Task.h"
#include "main/Options.h"

// Applies the options, joins the floors and asks for the boot scene. Throws a sentence for the player when it can't.
void StartApp(const Options& options);

// Begins to read the pages of the boot screen's pictures on other threads, for a window that is about to draw them:
// it takes a while to open, and the first frame then has less to do.
void DecodeBootPicturesAhead();

// Lets the boot finish first, since a workbench needs the services and the boot would replace it.
Task<> OpenSceneAfterBoot(std::string name);
