// Joins water sort to the shell: its loading cover for the hub's way in.
#pragma once

void InstallWaterSort();
