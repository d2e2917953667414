// Joins the app's shell to the engine and the framework.
#pragma once

void InstallShell();
